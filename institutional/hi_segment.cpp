// Assembling the HI segments of institutional claims.
#include "institutional/hi_segment.h"

#include "emc/text_helpers.h"
#include "segments/field_tests.h"
#include "x12out/date_values.h"

namespace institutional {

namespace {

constexpr size_t kEntriesPerSegment = 12;
constexpr size_t kCodeWidth = 20;

}  // namespace

DiagnosisField split_diagnosis_field(std::string_view field) {
    if (field.size() != 8) return {field, {}};
    return {emc::trim_trailing_blanks(field.substr(0, 7)), field.substr(7, 1)};
}

HiSegment::HiSegment(x12out::Output& x12, bool split_after_twelve)
    : x12_(x12), split_after_twelve_(split_after_twelve) {
    x12_.segment.begin("HI");
}

bool HiSegment::begin_entry(std::string_view qualifier, std::string_view code) {
    if (segments::is_blank(code)) return false;
    x12_.segment.raw(qualifier);
    x12_.segment.component_separator();
    x12_.segment.raw(code.substr(0, kCodeWidth));
    return true;
}

void HiSegment::end_entry() {
    x12_.segment.element_separator();
    if (++entries_ == kEntriesPerSegment && split_after_twelve_) {
        finish();
        x12_.segment.begin("HI");
    }
}

bool HiSegment::code(std::string_view qualifier, std::string_view code) {
    if (!begin_entry(qualifier, code)) return false;
    end_entry();
    return true;
}

bool HiSegment::diagnosis(std::string_view qualifier, std::string_view field) {
    DiagnosisField diagnosis = split_diagnosis_field(field);
    if (!begin_entry(qualifier, diagnosis.code)) return false;
    if (!diagnosis.present_on_admission.empty()) {
        for (int k = 0; k < 7; ++k) x12_.segment.component_separator();
        x12_.segment.raw(diagnosis.present_on_admission);
    }
    end_entry();
    return true;
}

bool HiSegment::dated_code(std::string_view qualifier, std::string_view code, std::string_view date) {
    if (!begin_entry(qualifier, code)) return false;
    if (x12out::is_calendar_date(date)) {
        x12_.segment.component_separator();
        x12_.segment.raw("D8");
        x12_.segment.component_separator();
        x12_.segment.raw(date);
    }
    end_entry();
    return true;
}

bool HiSegment::period_code(std::string_view qualifier, std::string_view code, std::string_view from,
                            std::string_view through) {
    if (segments::is_blank(through) || segments::is_all_zeros(through)) through = from;
    if (!x12out::is_calendar_date(from) || !x12out::is_calendar_date(through) || through < from) return false;
    if (!begin_entry(qualifier, code)) return false;
    x12_.segment.component_separator();
    x12_.segment.raw("RD8");
    x12_.segment.component_separator();
    x12_.segment.raw(from);
    x12_.segment.raw("-");
    x12_.segment.raw(through);
    end_entry();
    return true;
}

bool HiSegment::valued_code(std::string_view qualifier, std::string_view code, std::string_view amount) {
    if (!begin_entry(qualifier, code)) return false;
    if (!amount.empty()) {
        for (int k = 0; k < 3; ++k) x12_.segment.component_separator();
        x12_.segment.raw(amount.substr(0, 15));
    }
    end_entry();
    return true;
}

void HiSegment::finish() {
    x12_.emit(1, 3);
    entries_ = 0;
}

}  // namespace institutional
