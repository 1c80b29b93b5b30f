// The ICD code-list decision and the qualifier sets of the two code lists.
#include "segments/code_list_qualifiers.h"

#include <cstring>

#include "x12out/date_values.h"

namespace segments {

namespace {

constexpr DiagnosisQualifiers kIcd9Qualifiers{"BK", "BJ", "PR", "BN", "BF", "BR", "BQ"};
constexpr DiagnosisQualifiers kIcd10Qualifiers{"ABK", "ABJ", "APR", "ABN", "ABF", "BBR", "BBQ"};

}  // namespace

void EarliestServiceDate::offer(std::string_view date) {
    if (!x12out::is_calendar_date(date)) return;
    // CCYYMMDD dates order as text.
    if (found_ && std::memcmp(date.data(), text_, sizeof text_) >= 0) return;
    std::memcpy(text_, date.data(), sizeof text_);
    found_ = true;
}

DiagnosisCodeList diagnosis_code_list(bool guide_is_4010, const EarliestServiceDate& earliest) {
    if (guide_is_4010) return DiagnosisCodeList::kIcd9;
    if (!earliest.found() || earliest.date() >= kIcd10FirstServiceDate) return DiagnosisCodeList::kIcd10;
    return DiagnosisCodeList::kIcd9;
}

const DiagnosisQualifiers& diagnosis_qualifiers(DiagnosisCodeList list) {
    return list == DiagnosisCodeList::kIcd10 ? kIcd10Qualifiers : kIcd9Qualifiers;
}

}  // namespace segments
