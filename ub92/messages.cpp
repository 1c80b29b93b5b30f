// Texts of the institutional converter's own fatal messages.
#include "ub92/messages.h"

namespace ub92 {

std::string message_not_an_emc_file() { return "\n\n Input File is not an EMC file\n\n Program Terminated\n"; }

std::string message_spec_not_supported(const std::string& version) {
    return "Unable to open EMC Record Specification\n  EMC Version " + version + " Not Supported";
}

std::string message_spec_close_failed() { return "\n\n Abnormal Termination\nEMC Specification Close Failed\n\n"; }

std::string message_record_allocation_error() {
    return "\n\n Record Buffer Allocation Error\n Program Terminated\n\n";
}

}  // namespace ub92
