// The summary line of one file in /DIR_ONE and /DIR_ALL.
#pragma once

#include <string>

#include "statrep/summary/file_summary.h"

namespace statrep {

// The summary line without its line end: GS04|GS05|GS02|GS03|ISA13|GS06|ST02|status at claim
// level|status at all levels|acknowledgements at claim level|acknowledgements at all levels|
// NAME, the name in upper case (letters a to z only). A "|" or line break inside a field is
// written as a blank.
std::string SummaryLine(const FileSummary& summary, const std::string& name);

}  // namespace statrep
