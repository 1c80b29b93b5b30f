// CR6 home health care certification (4010) from the claim's record 71.
#include "emc/field_value.h"
#include "institutional/claim_information.h"
#include "segments/date_segments.h"
#include "segments/field_tests.h"
#include "x12out/date_values.h"

namespace institutional {

namespace fields = ub92::fields;

namespace {

// A date element: empty unless the value is a calendar date (zeros and blanks are none).
std::string_view date_element(const emc::FieldValue& date) {
    return x12out::is_calendar_date(date.view()) ? date.view() : std::string_view();
}

// Two elements: "RD8" and the period from-through when both are calendar dates in order,
// else both empty.
void append_period(ClaimState& claim, x12out::SegmentBuffer& seg, ub92::FieldRef from_field,
                   ub92::FieldRef through_field) {
    emc::FieldValue from, through;
    claim.field(from_field, from);
    claim.field(through_field, through);
    const segments::JoinedDate period(from.view(), "-", through.view());
    if (!x12out::is_date_range(period.view())) {
        seg.empty_element();
        seg.empty_element();
        return;
    }
    seg.element("RD8");
    seg.element(period.view());
}

}  // namespace

void CR6_2300(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue value;
    claim.field(fields::r71::record_number, value);
    if (segments::is_blank(value.view())) return;

    x12out::SegmentBuffer& seg = x12.segment;
    auto text = [&](ub92::FieldRef field) {
        claim.field(field, value);
        seg.element(value.view());
    };
    auto date = [&](ub92::FieldRef field) {
        claim.field(field, value);
        seg.element(date_element(value));
    };
    seg.begin("CR6");
    text(fields::r71::prognosis);
    date(fields::r71::start_of_care);
    append_period(claim, seg, fields::r71::certification_from, fields::r71::certification_through);
    date(fields::r71::last_seen_date);
    text(fields::r71::medicare_coverage);
    text(fields::r71::certification_type);
    text(fields::r71::skilled_nursing);
    date(fields::r71::treatment_plan_date);
    claim.field(fields::r71::service_identifier, value);
    bool has_service_identifier = !segments::is_blank(value.view());
    seg.element(has_service_identifier ? "ID" : "");
    seg.element(value.view());
    date(fields::r71::surgery_date);
    date(fields::r71::onset_date);
    date(fields::r71::last_admission_date);
    append_period(claim, seg, fields::r71::inpatient_stay_from, fields::r71::inpatient_stay_through);
    claim.field(fields::r71::discharge_facility_type, value);
    seg.element(segments::is_blank(value.view()) ? std::string_view("F") : value.view());
    date(fields::r71::signature_date);
    date(fields::r71::discharge_date);
    date(fields::r71::first_contact_date);
    date(fields::r71::last_contact_date);
    x12.emit(1, 0);
}

}  // namespace institutional
