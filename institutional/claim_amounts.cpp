// CN1 contract information, the claim amounts (AMT) and, in 4010 mode, the payer's day
// counts (QTY) of loop 2300.
#include <array>

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/claim_information.h"
#include "segments/contract_information.h"
#include "segments/field_tests.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace fields = ub92::fields;

void CN1_2300(x12out::Output& x12, ClaimState& claim) {
    std::array<emc::FieldValue, 6> values;
    claim.field(fields::r20::contract_type, values[0]);
    if (segments::is_blank(values[0].slice(0, 1))) return;
    claim.field(fields::r20::contract_amount, values[1]);
    claim.field(fields::r20::contract_percentage, values[2]);
    claim.field(fields::r20::contract_code, values[3]);
    claim.field(fields::r20::terms_discount, values[4]);
    claim.field(fields::r20::contract_version, values[5]);
    segments::CN1(x12, {values[0], values[1], values[2], values[3], values[4], values[5], false});
}

void AMT_2300_claim_amounts(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue value;
    if (x12.guide.is_4010()) {
        claim.field(fields::r30::estimated_amount_due, value);
        segments::AMT_2300(x12, "C5", emc::signed_number_to_decimal(value.view(), 2));
    }
    claim.field(fields::r20::patient_amount_paid, value);
    segments::AMT_2300(x12, "F3", emc::signed_number_to_decimal(value.view(), 2));
    if (x12.guide.is_4010()) {
        claim.field(fields::r20::estimated_amount_due, value);
        segments::AMT_2300(x12, "F5", emc::signed_number_to_decimal(value.view(), 2));
    }
}

void QTY_2300(x12out::Output& x12, ClaimState& claim) {
    struct DayCount {
        std::string_view qualifier;
        ub92::FieldRef days;
    };
    static constexpr DayCount kDayCounts[] = {
        {"CA", fields::r30::covered_days},
        {"NA", fields::r30::non_covered_days},
        {"CD", fields::r30::coinsurance_days},
        {"LA", fields::r30::lifetime_reserve_days},
    };
    emc::FieldValue value;
    for (const DayCount& count : kDayCounts) {
        claim.field(count.days, value);
        std::string days = emc::signed_number_to_decimal(value.view(), 0);
        if (days == "0") continue;
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("QTY");
        seg.element(count.qualifier);
        seg.element(days);
        seg.element("DA");
        // "QTY*CA**DA": a blank count writes nothing.
        x12.emit(1, 10);
    }
}

}  // namespace institutional
