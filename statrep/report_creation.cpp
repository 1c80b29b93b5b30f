#include "statrep/report_creation.h"

namespace statrep {

int WriteReport(InputFileHandling& input, CodeTables& /*tables*/, std::ostream& /*output*/) {
    int result = ValidateEnvelopes(input.Reader(), input.Envelopes());
    if (result != kExitSuccess) return result;
    return input.Errors().Fail(kExitModeNotAvailable, messages::ModeNotAvailable("report"));
}

}  // namespace statrep
