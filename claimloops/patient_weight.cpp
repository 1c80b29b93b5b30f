// Weight search over the claim's service lines and the claim record.
#include "claimloops/patient_weight.h"

#include "emc/field_value.h"
#include "professional/record_search.h"
#include "segments/field_tests.h"
#include "x12out/date_values.h"

namespace claimloops {

namespace {

bool holds_weight(const emc::FieldValue& value) { return !segments::is_blank(value.view()) && value.view() != "000"; }

// The first service line whose child record (or the line itself) holds a weight in the
// field; the FA0 cursor is moved over the lines and put back afterwards.
bool first_line_weight(professional::ClaimState& claim, emc::FieldRef field, emc::FieldValue& out) {
    int kept_cursor = claim.records.cursor(emc::FA0);
    bool found = false;
    for (int line = claim.records.first_row(emc::FA0); line != 0 && !found;
         line = claim.records.next_row_of_type(line)) {
        // A line child read with the line's row as occurrence reads that line's record.
        claim.field(field, line, out);
        found = holds_weight(out);
    }
    professional::restore_cursor(claim.records, emc::FA0, kept_cursor);
    return found;
}

}  // namespace

unsigned long weight_whole_pounds(std::string_view text) {
    text = emc::trim_leading_blanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    constexpr unsigned long kLargest = 999999999;  // no weight is larger; the rest is ignored
    unsigned long pounds = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        pounds = pounds * 10 + static_cast<unsigned long>(c - '0');
        if (pounds > kLargest) return kLargest;
    }
    return pounds;
}

unsigned long patient_weight(professional::ClaimState& claim) {
    emc::FieldValue value;
    if (first_line_weight(claim, emc::fields::gu0::patient_weight, value) ||
        first_line_weight(claim, emc::fields::fa0::patient_weight, value)) {
        return weight_whole_pounds(value.view());
    }
    claim.field(emc::fields::ca0::patient_weight, value);
    return holds_weight(value) ? weight_whole_pounds(value.view()) : 0;
}

void append_patient_condition_elements(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue death_date, pregnancy;
    claim.field(emc::fields::ca0::patient_death_date, death_date);
    claim.field(emc::fields::ca0::pregnancy_indicator, pregnancy);
    const unsigned long weight = patient_weight(claim);
    x12out::SegmentBuffer& seg = x12.segment;
    const bool dead = x12out::is_calendar_date(death_date.view());
    seg.element(dead ? "D8" : "");
    seg.element(dead ? death_date.view() : "");
    if (weight > 0) {
        seg.element("01");
        seg.elementf("%lu", weight);
    } else {
        seg.empty_element();
        seg.empty_element();
    }
    seg.element(pregnancy.at(0) == 'Y' ? "Y" : "");
}

}  // namespace claimloops
