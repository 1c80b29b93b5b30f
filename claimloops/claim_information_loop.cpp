// The order of the head of loop 2300.
#include "claimloops/claim_conditions.h"
#include "claimloops/claim_dates.h"
#include "claimloops/claim_information.h"

namespace claimloops {

void write_claim_information_start(x12out::Output& x12, professional::ClaimState& claim) {
    CLM_2300(x12, claim);
    write_claim_dates(x12, claim);
}

void write_claim_information_rest(x12out::Output& x12, professional::ClaimState& claim) {
    PWK_2300(x12, claim);
    CN1_2300(x12, claim);
    AMT_2300_claim_amounts(x12, claim);
    REF_2300_claim_references(x12, claim);
    K3_2300(x12, claim);
    NTE_2300(x12, claim);
    write_claim_conditions_and_diagnoses(x12, claim);
}

}  // namespace claimloops
