// The ICD code-list decision and the qualifier sets of the two code lists.
#include "segments/code_list_qualifiers.h"

#include <cstring>

namespace segments {

namespace {

constexpr DiagnosisQualifiers kIcd9Qualifiers{"BK", "BJ", "PR", "BN", "BF", "BR", "BQ"};
constexpr DiagnosisQualifiers kIcd10Qualifiers{"ABK", "ABJ", "APR", "ABN", "ABF", "BBR", "BBQ"};

int two_digits(std::string_view text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

}  // namespace

bool is_readable_service_date(std::string_view date) {
    if (date.size() != 8) return false;
    for (char c : date) {
        if (c < '0' || c > '9') return false;
    }
    int month = two_digits(date, 4);
    int day = two_digits(date, 6);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void EarliestServiceDate::offer(std::string_view date) {
    if (!is_readable_service_date(date)) return;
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
