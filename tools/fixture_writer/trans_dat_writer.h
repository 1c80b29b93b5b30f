// Turning a whole fixture text into TRANS.DAT bytes: one fixed-column record per
// record line, each followed by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "emc/record_spec.h"
#include "tools/fixture_writer/record_format.h"

namespace fixture {

// Lines end in LF or CR LF; a last line without line end is read too. Throws
// FixtureError naming the fixture line of the first problem.
std::string write_trans_dat(const RecordFormat& format, std::string_view fixture_text);
// The EMC records of profconv.
std::string write_trans_dat(const emc::RecordSpec& spec, std::string_view fixture_text);

}  // namespace fixture
