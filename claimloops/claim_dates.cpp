// The DTP writer, the claim's date sequence and the dental 4010 DTP 330.
#include "claimloops/claim_dates.h"

#include <cstdio>
#include <optional>

#include "emc/field_value.h"
#include "professional/record_search.h"
#include "segments/code_lists.h"
#include "segments/date_segments.h"
#include "segments/field_tests.h"
#include "x12out/date_values.h"

namespace claimloops {

namespace {

// The CA0 flag field whose "Y" suppresses a claim date, none for dates without one.
std::optional<emc::FieldRef> suppression_flag_field(std::string_view qualifier) {
    if (qualifier == "304") return emc::fields::ca0::no_dtp_304;
    if (qualifier == "452") return emc::fields::ca0::no_dtp_452;
    if (qualifier == "453") return emc::fields::ca0::no_dtp_453;
    if (qualifier == "454") return emc::fields::ca0::no_dtp_454;
    if (qualifier == "455") return emc::fields::ca0::no_dtp_455;
    return std::nullopt;
}

// Writes a date and keeps what was written (or nothing) as the claim's repeat value.
template <size_t N>
void dated_repeat(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                  std::string_view format, std::string_view date, emc::BoundedText<N>& repeat) {
    repeat.clear();
    if (DTP_2300(x12, claim, qualifier, format, date)) repeat = date;
}

// DTP 454: the FB0 field 70 or GC0 field 5 that comes first in the claim table.
void initial_treatment_date(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue line_date, spinal_date;
    int line_row = professional::find_first_nonblank(claim, emc::fields::fb0::initial_treatment_date, line_date);
    int spinal_row = professional::find_first_nonblank(claim, emc::fields::gc0::initial_treatment_date, spinal_date);
    std::string_view date;
    if (line_row != 0 && (spinal_row == 0 || line_row < spinal_row)) {
        date = line_date.view();
    } else if (spinal_row != 0) {
        date = spinal_date.view();
    }
    dated_repeat(x12, claim, "454", "D8", date, claim.claim_level.repeat.initial_treatment_454);
}

void accident_date(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue cause, employment, other_accident, date, hour;
    claim.field(emc::fields::ea0::accident_cause, cause);
    claim.field(emc::fields::ea0::employment_related, employment);
    claim.field(emc::fields::ea0::other_accident, other_accident);
    bool accident = cause.at(0) == 'A' || cause.at(0) == 'O' ||
                    (employment.at(0) == 'Y' && (mode.is_dental() || !mode.is_4010())) ||
                    (other_accident.at(0) == 'Y' && !mode.is_dental() && mode.is_4010());
    claim.field(emc::fields::ea0::accident_or_onset_date, date);
    if (!accident || segments::is_blank(date.view())) return;
    if (!mode.is_dental() && mode.is_4010()) {
        claim.field(emc::fields::ea0::accident_hour, hour);
        if (!segments::is_blank(hour.view())) {
            segments::JoinedDate date_hour(date.slice(0, 8), hour.view(), "01");
            DTP_2300(x12, claim, "439", "DT", date_hour.view());
            return;
        }
    }
    DTP_2300(x12, claim, "439", "D8", date.view());
}

// DTP 472 of dental claims: the service period from CA0 fields 43 and 44.
void dental_service_period(x12out::Output& x12, professional::ClaimState& claim) {
    professional::ClaimRepeatValues& repeat = claim.claim_level.repeat;
    repeat.service_date_472.clear();
    emc::FieldValue predetermination, start, end;
    claim.field(emc::fields::ea0::predetermination_code, predetermination);
    if (predetermination.view() == "PB") return;
    claim.field(emc::fields::ca0::dental_period_start, start);
    if (segments::is_blank_or_zero_date(start.view())) return;
    claim.field(emc::fields::ca0::dental_period_end, end);
    if (!segments::is_blank_or_zero_date(end.view()) && end.view() != start.view()) {
        segments::JoinedDate period(start.view(), "-", end.view());
        dated_repeat(x12, claim, "472", "RD8", period.view(), repeat.service_date_472);
    } else {
        dated_repeat(x12, claim, "472", "D8", start.view(), repeat.service_date_472);
    }
}

void disability_dates(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue start, end;
    claim.field(emc::fields::ea0::disability_start, start);
    claim.field(emc::fields::ea0::disability_end, end);
    if (!x12.guide.is_4010() && !segments::is_blank_or_zero_date(start.view()) &&
        !segments::is_blank_or_zero_date(end.view())) {
        segments::JoinedDate period(start.view(), "-", end.view());
        DTP_2300(x12, claim, "314", "RD8", period.view());
    } else {
        DTP_2300(x12, claim, "360", "D8", start.view());
        DTP_2300(x12, claim, "361", "D8", end.view());
    }
}

void field_date(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier, emc::FieldRef field) {
    emc::FieldValue date;
    claim.field(field, date);
    DTP_2300(x12, claim, qualifier, "D8", date.view());
}

void first_nonblank_date(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                         emc::FieldRef field, emc::BoundedText<emc::kRowWidth>& repeat) {
    emc::FieldValue date;
    professional::find_first_nonblank(claim, field, date);
    dated_repeat(x12, claim, qualifier, "D8", date.view(), repeat);
}

}  // namespace

bool DTP_2300(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier, std::string_view format,
              std::string_view date) {
    x12out::Output::trace_label("DTP_2300");
    if (x12.guide.is_dental()) {
        std::string_view dental_qualifiers =
            x12.guide.is_4010() ? "|439|452|472|573|441|446|435|096|" : "|439|452|472|573|441|446|";
        if (!segments::list_has_code(dental_qualifiers, qualifier)) return false;
    }
    if (std::optional<emc::FieldRef> flag_field = suppression_flag_field(qualifier)) {
        emc::FieldValue flag;
        claim.field(*flag_field, flag);
        if (flag.at(0) == 'Y') return false;
    }
    return segments::DTP(x12, qualifier, format, date);
}

void DTP_2300_330(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("DTP_2300_330");
    emc::FieldValue referring, value;
    claim.field(emc::fields::ea0::referring_provider_id, referring);
    if (segments::is_blank(referring.view()) && claim.claim_secondary_ids.find("9F", {}) < 0) return;

    // The earliest service date over all lines.
    emc::BoundedText<emc::kRowWidth> earliest;
    int kept_line = claim.records.cursor(emc::FA0);
    for (int line = claim.records.first_row(emc::FA0); line != 0; line = claim.records.next_row_of_type(line)) {
        claim.field(emc::fields::fa0::line_from_date, line, value);
        if (!x12out::is_calendar_date(value.view())) continue;
        if (earliest.empty() || value.view() < earliest.view()) earliest = value.view();
    }
    professional::restore_cursor(claim.records, emc::FA0, kept_line);
    if (earliest.empty()) {
        for (emc::FieldRef field : {emc::fields::ea0::last_seen_date, emc::fields::ea0::accident_or_onset_date,
                                    emc::fields::ea0::similar_illness_date}) {
            claim.field(field, value);
            if (x12out::is_calendar_date(value.view())) {
                earliest = value.view();
                break;
            }
        }
    }
    if (earliest.empty()) {
        std::tm today = x12.clock.now();
        char text[40];
        std::snprintf(text, sizeof text, "%04d%02d%02d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
        earliest = text;
    }
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("DTP");
    seg.element("330");
    seg.element("D8");
    seg.element(earliest.view());
    x12.emit(1, 11);
}

void write_claim_dates(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    professional::ClaimRepeatValues& repeat = claim.claim_level.repeat;
    emc::FieldValue value, kind;

    initial_treatment_date(x12, claim);
    if (mode.is_dental() && mode.is_4010()) DTP_2300_330(x12, claim);

    claim.field(emc::fields::ea0::last_seen_date, value);
    if (segments::is_blank_or_zero_date(value.view()))
        professional::find_first_nonblank(claim, emc::fields::fb0::force_line_cr2, value);
    dated_repeat(x12, claim, "304", "D8", value.view(), repeat.last_seen_304);

    claim.field(emc::fields::ea0::onset_kind, kind);
    if (kind.at(0) != '2') field_date(x12, claim, "431", emc::fields::ea0::accident_or_onset_date);
    first_nonblank_date(x12, claim, "453", emc::fields::gc0::acute_manifestation_date, repeat.acute_manifestation_453);
    if (mode.is_4010()) field_date(x12, claim, "438", emc::fields::ea0::similar_illness_date);
    accident_date(x12, claim);
    if (mode.is_dental()) {
        first_nonblank_date(x12, claim, "452", emc::fields::fd0::appliance_placement_date,
                            repeat.appliance_placement_452);
        dental_service_period(x12, claim);
    }
    if (kind.at(0) == '2') field_date(x12, claim, "484", emc::fields::ea0::accident_or_onset_date);
    first_nonblank_date(x12, claim, "455", emc::fields::gc0::last_xray_date, repeat.last_xray_455);
    field_date(x12, claim, "471", emc::fields::ea1::prescription_date);
    disability_dates(x12, claim);
    field_date(x12, claim, "297", emc::fields::ea1::last_worked_date);
    field_date(x12, claim, "296", emc::fields::ea1::return_to_work_date);
    field_date(x12, claim, "435", emc::fields::ea0::admission_date);
    field_date(x12, claim, "096", emc::fields::ea0::discharge_date);
    field_date(x12, claim, "090", emc::fields::ea1::assumed_care_date);
    field_date(x12, claim, "091", emc::fields::ea1::relinquished_care_date);
    if (!mode.is_4010()) field_date(x12, claim, "444", emc::fields::ea1::first_visit_date);
}

}  // namespace claimloops
