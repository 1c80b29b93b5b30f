// The segments of loop 2300 in their order, with the guides each is written under.
#include "institutional/claim_information.h"

#include "emc/field_value.h"

namespace institutional {

namespace {

enum class Guides { kBoth, k4010Only, k5010Only };

struct LoopStep {
    void (*write)(x12out::Output&, ClaimState&);
    Guides guides;
};

constexpr LoopStep kLoop2300[] = {
    {CLM_2300, Guides::kBoth},
    {DTP_2300_claim_dates, Guides::kBoth},
    {CL1_2300, Guides::kBoth},
    {PWK_2300, Guides::kBoth},
    {CN1_2300, Guides::kBoth},
    {AMT_2300_claim_amounts, Guides::kBoth},
    {REF_2300_claim_references, Guides::kBoth},
    {K3_2300, Guides::kBoth},
    {NTE_2300, Guides::kBoth},
    {CRC_2300, Guides::k5010Only},
    {CR6_2300, Guides::k4010Only},
    {HI_2300, Guides::kBoth},
    {QTY_2300, Guides::k4010Only},
};

}  // namespace

char inpatient_indicator(ClaimState& claim) {
    emc::FieldValue indicator;
    claim.field(ub92::fields::r20::inpatient_outpatient, indicator);
    return indicator.at(0);
}

void write_claim_information(x12out::Output& x12, ClaimState& claim) {
    for (const LoopStep& step : kLoop2300) {
        if (step.guides == Guides::k4010Only && !x12.guide.is_4010()) continue;
        if (step.guides == Guides::k5010Only && x12.guide.is_4010()) continue;
        step.write(x12, claim);
    }
}

}  // namespace institutional
