// The billable-claim check both drivers make after loading a claim.
#include "emc/billable_claim.h"

#include <string>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"

namespace emc {

void require_billable_claim(bool has_service_line, bool has_payer, std::string_view patient_control_number) {
    if (!has_service_line) {
        throw FatalError(kExitClaimNotBillable,
                         message_claim_without_service_lines(std::string(patient_control_number)));
    }
    if (!has_payer) {
        throw FatalError(kExitClaimNotBillable, message_claim_without_payer(std::string(patient_control_number)));
    }
}

}  // namespace emc
