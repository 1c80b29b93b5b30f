// The code lists a claim's diagnosis and procedure codes belong to, and the HI qualifiers
// that name them. Claims for services from 1 October 2015 on carry ICD-10 codes, which the
// 5010 guides mark with their own qualifiers; 4010 knows only the ICD-9 ones.
#pragma once

#include <string_view>

namespace segments {

// The first date of service billed with ICD-10 codes, as CCYYMMDD.
inline constexpr std::string_view kIcd10FirstServiceDate = "20151001";

enum class DiagnosisCodeList { kIcd9, kIcd10 };

// The earliest calendar date (x12out::is_calendar_date) among those offered; anything else
// (blanks, zeros, other formats, impossible days) is no date of service and is ignored.
class EarliestServiceDate {
public:
    void offer(std::string_view date);
    bool found() const { return found_; }
    std::string_view date() const { return {text_, found_ ? sizeof text_ : 0}; }

private:
    char text_[8] = {};
    bool found_ = false;
};

// The code list of a claim: ICD-9 under a 4010 guide; under 5010 ICD-10 when the earliest
// date of service is on or after 2015-10-01 or the claim has no readable date of service.
DiagnosisCodeList diagnosis_code_list(bool guide_is_4010, const EarliestServiceDate& earliest);

// The qualifier of each kind of ICD code in the HI segments.
struct DiagnosisQualifiers {
    std::string_view principal_diagnosis;  // BK / ABK
    std::string_view admitting_diagnosis;  // BJ / ABJ
    std::string_view reason_for_visit;     // PR / APR
    std::string_view external_cause;       // BN / ABN
    std::string_view other_diagnosis;      // BF / ABF
    std::string_view principal_procedure;  // BR / BBR
    std::string_view other_procedure;      // BQ / BBQ
};

const DiagnosisQualifiers& diagnosis_qualifiers(DiagnosisCodeList list);

}  // namespace segments
