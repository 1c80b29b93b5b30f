// The fatal messages only the institutional converter has; the ones it shares with the
// professional converter come from emc/exit_codes.h.
#pragma once

#include <string>

namespace ub92 {

inline constexpr int kExitRecordAllocation = 33;

std::string message_not_an_emc_file();                             // exit 2
std::string message_spec_not_supported(const std::string& version);  // exit 10
std::string message_spec_close_failed();                           // exit 14
std::string message_record_allocation_error();                     // exit 33

}  // namespace ub92
