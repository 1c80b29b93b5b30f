// Turning a whole fixture text into TRANS.DAT bytes: one fixed-column record per
// record line, each followed by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "emc/record_spec.h"

namespace fixture {

// Lines end in LF or CR LF; a last line without line end is read too. Throws
// FixtureError naming the fixture line of the first problem.
std::string write_trans_dat(const emc::RecordSpec& spec, std::string_view fixture_text);

}  // namespace fixture
