// The messages of the response loads that fail: they name the input file and point to the
// error report file that describes the segments out of order.
#include "statrep/loops/load_failure.h"

#include "statrep/loops/loop_parser.h"

namespace statrep {

namespace {

std::string load_failed_message(const std::string& input_name, const char* reason) {
    return "Input file '" + input_name + " is not a valid " + "ANSI-277 file (" + reason + "). " +
           "See " + kErrorReportFileName + " file for " + "additional error information.";
}

}  // namespace

int ResponseLoadFailure(RunErrors& errors, const std::string& input_name, int load_result) {
    switch (load_result) {
        case kLoadRecovered:
            return errors.Fail(kExitRecovered,
                               load_failed_message(input_name, "response load failed - recovery attempted"));
        case kLoadStructure:
            return errors.Fail(kExitInvalidFile, load_failed_message(input_name, "response load failed"));
        default:
            return load_result;
    }
}

}  // namespace statrep
