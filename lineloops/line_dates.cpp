// The DTP segments of a service line: the line date writer and the dates in their order,
// with the comparisons against the dates the claim level wrote.
#include "emc/field_value.h"
#include "lineloops/service_line.h"
#include "professional/yes_flags.h"
#include "segments/date_segments.h"
#include "segments/code_lists.h"

namespace lineloops {

namespace {

// The codes stand between bars for list_has_code. In dental mode DTP_2400 drops a qualifier that
// is missing here, so a new dental date needs its code in this list as well as a call in
// write_line_dates.
constexpr std::string_view kDentalLineDates = "|435|096|439|452|472|573|441|446|139|196|198|";

// A date read from a line record into the caller's value.
std::string_view read_date(professional::ClaimState& claim, emc::FieldRef field, emc::FieldValue& value) {
    // The returned view shows value's own storage, so the date must be used before anything else
    // is read into the same value.
    claim.field(field, value);
    return value.view();
}

void field_date(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier, emc::FieldRef field,
                emc::FieldValue& value) {
    std::string_view date = read_date(claim, field, value);
    DTP_2400(x12, qualifier, "D8", date);
}

// A date the line writes only when it is not the one the claim wrote, unless the line's
// repeat flag (an FB0 field) asks for it.
void repeated_date(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                   std::string_view date, const emc::BoundedText<emc::kRowWidth>& claim_value,
                   emc::FieldRef repeat_flag) {
    if (date.empty()) return;
    // With 20240105 on both claim and line nothing is written unless the flag says yes; 20240106
    // on the line is written whatever the flag holds. An empty claim value suppresses nothing,
    // because an empty date has already returned.
    if (date == claim_value.view() && !professional::flag_is_yes(claim, repeat_flag)) return;
    DTP_2400(x12, qualifier, "D8", date);
}

// A certification date from GU0, or from GX0 when the GU0 date is empty or zero.
void certification_date(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                        emc::FieldRef gu0_field, emc::FieldRef gx0_field, emc::FieldValue& value) {
    std::string_view date = read_date(claim, gu0_field, value);
    DTP_2400(x12, qualifier, "D8", date);
    // DTP_2400 takes date by reference, so this tests what the call left in it, not what was read.
    // A date still present ends the search; otherwise GX0 is read into the same value and offered
    // under the same qualifier.
    if (!date.empty()) return;
    date = read_date(claim, gx0_field, value);
    DTP_2400(x12, qualifier, "D8", date);
}

bool is_empty_or_zero_date(std::string_view date) { return date.empty() || date == "00000000"; }

// DTP 472: the service date, or the service period when the to-date differs.
void service_date(x12out::Output& x12, professional::ClaimState& claim, emc::FieldValue& from, emc::FieldValue& to) {
    const x12out::Guide& mode = x12.guide;
    claim.field(emc::fields::fa0::line_from_date, from);
    claim.field(emc::fields::fa0::line_to_date, to);
    // A to-date that is empty, equal to the from-date or all zeros leaves a single date. From
    // 20240101 and to 20240105 make a period, written as RD8 with 20240101-20240105; equal dates
    // give D8 with 20240101.
    bool period = !to.empty() && to.view() != from.view() && to.view() != "00000000";
    std::string_view date = from.view();
    if (period) {
        // The range is built in the from-date's value: "from-to".
        size_t size = from.size();
        char* text = from.data();
        text[size++] = '-';
        for (char c : to.view()) {
            if (size >= emc::kRowWidth) break;
            text[size++] = c;
        }
        // The size must be set before the view is taken again, or date would end at the old
        // length, without the to-date.
        from.set_size(size);
        date = from.view();
    }
    // For a period the whole range text is compared, so a claim value that holds just the
    // from-date does not suppress it.
    if (date.empty() || date == claim.claim_level.repeat.service_date_472.view()) return;
    if (mode.is_dental() && !mode.is_4010()) {
        // From here on the to value is scratch space: period is settled and date lives in from.
        // Predetermination code PB, or a real start or completion date in FD0, withholds DTP 472;
        // write_line_dates offers those two dates as 196 and 198.
        claim.field(emc::fields::ea0::predetermination_code, to);
        if (to.view() == "PB") return;
        claim.field(emc::fields::fd0::treatment_start_date, to);
        if (!is_empty_or_zero_date(to.view())) return;
        claim.field(emc::fields::fd0::treatment_completion_date, to);
        if (!is_empty_or_zero_date(to.view())) return;
    }
    DTP_2400(x12, "472", period ? "RD8" : "D8", date);
}

// DTP 480 and 481 (4010): the blood gas test date, for each test that has a result.
void blood_gas_date(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                    emc::FieldRef result_field, emc::FieldValue& value) {
    claim.field(result_field, value);
    // This is a text comparison of the first three characters: 095 passes, 000 does not. Once the
    // result has been tested, value is reused for the test date.
    if (value.slice(0, 3) > "000") field_date(x12, claim, qualifier, emc::fields::gx0::blood_gas_test_date, value);
}

}  // namespace

// A dental line with an unlisted qualifier gets false before date is touched, so the caller still
// holds the date it passed in.
bool DTP_2400(x12out::Output& x12, std::string_view qualifier, std::string_view format, std::string_view& date) {
    x12out::Output::trace_label("DTP_2400");
    if (x12.guide.is_dental() && !segments::list_has_code(kDentalLineDates, qualifier)) return false;
    return segments::DTP(x12, qualifier, format, date);
}

// The order of the calls is the order in which the DTP segments are offered. One value buffer
// serves nearly all the reads, which works because each date is dealt with before the next read
// overwrites it.
void write_line_dates(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    const professional::ClaimRepeatValues& claim_values = claim.claim_level.repeat;
    emc::FieldValue value, other;

    service_date(x12, claim, value, other);
    if (!mode.is_4010()) field_date(x12, claim, "471", emc::fields::fb0::prescription_date, value);
    certification_date(x12, claim, "607", emc::fields::gu0::revision_date, emc::fields::gx0::revision_date, value);
    certification_date(x12, claim, "463", emc::fields::gu0::begin_therapy_date, emc::fields::gx0::begin_therapy_date,
                       value);
    certification_date(x12, claim, "461", emc::fields::gu0::last_certification_date,
                       emc::fields::gx0::last_certification_date, value);
    repeated_date(x12, claim, "304", read_date(claim, emc::fields::fb0::last_seen_date, value),
                  claim_values.last_seen_304, emc::fields::fb0::repeat_dtp_304);
    field_date(x12, claim, "738", emc::fields::fa0::hemoglobin_test_date, value);
    field_date(x12, claim, "739", emc::fields::fa0::creatinine_test_date, value);
    if (!mode.is_4010()) field_date(x12, claim, "011", emc::fields::fb0::shipped_date, value);
    if (mode.is_4010()) {
        field_date(x12, claim, "119", emc::fields::gx0::test_date, value);
        blood_gas_date(x12, claim, "480", emc::fields::gx0::arterial_blood_gas, value);
        blood_gas_date(x12, claim, "481", emc::fields::gx0::oxygen_saturation, value);
    }
    repeated_date(x12, claim, "455", read_date(claim, emc::fields::gc0::last_xray_date, value),
                  claim_values.last_xray_455, emc::fields::fb0::repeat_dtp_455);
    if (mode.is_4010()) {
        repeated_date(x12, claim, "453", read_date(claim, emc::fields::gc0::acute_manifestation_date, value),
                      claim_values.acute_manifestation_453, emc::fields::fb0::repeat_dtp_453);
    }
    std::string_view initial_treatment = read_date(claim, emc::fields::gc0::initial_treatment_date, value);
    // FB0 is the fallback when GC0 has no date. Reading into the same value loses nothing, since
    // the view it backed is empty.
    if (initial_treatment.empty())
        initial_treatment = read_date(claim, emc::fields::fb0::initial_treatment_date, value);
    repeated_date(x12, claim, "454", initial_treatment, claim_values.initial_treatment_454,
                  emc::fields::fb0::repeat_dtp_454);
    if (mode.is_dental()) {
        if (!mode.is_4010()) field_date(x12, claim, "139", emc::fields::fd0::dtp_139_date, value);
        field_date(x12, claim, "441", emc::fields::fd0::prior_placement_date, value);
        repeated_date(x12, claim, "452", read_date(claim, emc::fields::fd0::appliance_placement_date, value),
                      claim_values.appliance_placement_452, emc::fields::fb0::repeat_dtp_452);
        field_date(x12, claim, "446", emc::fields::fd0::replacement_date, value);
        // The condition matches the one in service_date, which withholds 472 when either of these
        // dates is set; the two places have to change together.
        if (!mode.is_4010()) {
            field_date(x12, claim, "196", emc::fields::fd0::treatment_start_date, value);
            field_date(x12, claim, "198", emc::fields::fd0::treatment_completion_date, value);
        }
    }
}

}  // namespace lineloops
