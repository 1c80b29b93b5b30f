// The order of the head of loop 2300.
#include "claimloops/claim_conditions.h"
#include "claimloops/claim_dates.h"
#include "claimloops/claim_information.h"

namespace claimloops {

void write_claim_information_start(x12out::ConverterContext& ctx) {
    CLM_2300(ctx);
    write_claim_dates(ctx);
}

void write_claim_information_rest(x12out::ConverterContext& ctx) {
    PWK_2300(ctx);
    CN1_2300(ctx);
    AMT_2300_claim_amounts(ctx);
    REF_2300_claim_references(ctx);
    K3_2300(ctx);
    NTE_2300(ctx);
    write_claim_conditions_and_diagnoses(ctx);
}

}  // namespace claimloops
