// The code list a claim's diagnoses are written under, by guide and dates of service, and
// the qualifiers of each list.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "segments/code_list_qualifiers.h"

namespace {

using segments::DiagnosisCodeList;

// The dates refer to a list that lives as long as the array element it was written in. A copy of a
// case does not extend that life, which is why the loop takes each case by reference.
struct DatesCase {
    const char* name;
    std::initializer_list<std::string_view> dates;  // offered in this order
    DiagnosisCodeList under_5010;
};

// Under 4010 every case is ICD-9; under 5010 the earliest readable date decides.
const DatesCase kCases[] = {
    {"DayBeforeIcd10", {"20150930"}, DiagnosisCodeList::kIcd9},
    {"FirstIcd10Day", {"20151001"}, DiagnosisCodeList::kIcd10},
    {"RecentVisit", {"20240301"}, DiagnosisCodeList::kIcd10},
    {"NoDate", {}, DiagnosisCodeList::kIcd10},
    {"OnlyUnreadableDates", {"00000000", "        ", "2024031", "2024-03-01", "20241301", "20240100"},
     DiagnosisCodeList::kIcd10},
    {"LineDateEarlierThanClaimDate", {"20150930", "20151005"}, DiagnosisCodeList::kIcd9},
    {"EarliestOfferedLast", {"20160101", "20151001", "20150901"}, DiagnosisCodeList::kIcd9},
    {"UnreadableDatesIgnoredBesideReadable", {"00000000", "20151002", "99"}, DiagnosisCodeList::kIcd10},
};

TEST(DiagnosisCodeList, ByGuideAndEarliestDateOfService) {
    for (const DatesCase& c : kCases) {
        // A new object for each case, because offered dates accumulate and an early date from one
        // case would decide the next.
        segments::EarliestServiceDate earliest;
        for (std::string_view date : c.dates) earliest.offer(date);
        // The change falls on 20151001: 20150930 gives ICD-9 and the day after gives ICD-10. If no
        // offered date is readable, the result is the same as with no date, ICD-10.
        EXPECT_EQ(segments::diagnosis_code_list(false, earliest), c.under_5010) << c.name << " under 5010";
        // The same dates are used again, so a date such as 20240301 shows that 4010 overrides it.
        EXPECT_EQ(segments::diagnosis_code_list(true, earliest), DiagnosisCodeList::kIcd9) << c.name << " under 4010";
    }
}

TEST(EarliestServiceDate, KeepsTheEarliestReadableDate) {
    segments::EarliestServiceDate earliest;
    EXPECT_FALSE(earliest.found());
    EXPECT_EQ(earliest.date(), "");
    // 20240305 is taken first and 20240301 replaces it; 20240302 is later and changes nothing. The
    // seven-character text and the zeros would both sort before the real dates, so they must be
    // rejected before any comparison.
    for (std::string_view date : {"20240305", "2024030", "20240301", "20240302", "00000000"}) earliest.offer(date);
    EXPECT_TRUE(earliest.found());
    EXPECT_EQ(earliest.date(), "20240301");
}

TEST(DiagnosisQualifiers, EachCodeListNamesEveryKindOfCode) {
    const segments::DiagnosisQualifiers& icd9 = segments::diagnosis_qualifiers(DiagnosisCodeList::kIcd9);
    const segments::DiagnosisQualifiers& icd10 = segments::diagnosis_qualifiers(DiagnosisCodeList::kIcd10);
    struct Row {
        std::string_view icd9, icd10, expected9, expected10;
    };
    // Each row pairs the same kind of code from both lists. The ICD-10 qualifier is the ICD-9 one
    // with a letter in front, A for diagnoses and B for procedures: BK becomes ABK, BR becomes
    // BBR.
    const Row rows[] = {
        {icd9.principal_diagnosis, icd10.principal_diagnosis, "BK", "ABK"},
        {icd9.admitting_diagnosis, icd10.admitting_diagnosis, "BJ", "ABJ"},
        {icd9.reason_for_visit, icd10.reason_for_visit, "PR", "APR"},
        {icd9.external_cause, icd10.external_cause, "BN", "ABN"},
        {icd9.other_diagnosis, icd10.other_diagnosis, "BF", "ABF"},
        {icd9.principal_procedure, icd10.principal_procedure, "BR", "BBR"},
        {icd9.other_procedure, icd10.other_procedure, "BQ", "BBQ"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.icd9, row.expected9);
        EXPECT_EQ(row.icd10, row.expected10);
    }
}

}  // namespace
