// The one error type of dbf-from-csv: a message that names the input line or field at fault.
#pragma once

#include <stdexcept>

namespace dbf_from_csv {

struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dbf_from_csv
