// Rules of the subscriber and claim information writers that read more clearly alone:
// the weight text as whole pounds and the diagnosis fields each guide looks at, with the
// qualifiers of each code list.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "claimloops/claim_conditions.h"
#include "claimloops/patient_weight.h"

namespace {

TEST(WeightWholePounds, LeadingDecimalNumber) {
    struct Case {
        const char* text;
        unsigned long pounds;
    };
    const Case cases[] = {
        {"165", 165}, {"045", 45}, {"  7", 7}, {"12.9", 12}, {"0.5", 0}, {"000", 0},
        {"", 0},      {"abc", 0},  {"-5", 0},  {"80LB", 80}, {"+3", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(claimloops::weight_whole_pounds(c.text), c.pounds) << c.text;
}

TEST(WeightWholePounds, HugeDigitStringsStayBounded) {
    EXPECT_EQ(claimloops::weight_whole_pounds(std::string(40, '9')), 999999999UL);
}

// The EA0 fields of HI in order, as "field:qualifier" texts.
std::string diagnosis_layout(bool dental, bool mode_4010,
                             segments::DiagnosisCodeList code_list = segments::DiagnosisCodeList::kIcd9) {
    x12out::Guide mode(dental ? x12out::ClaimFamily::kDental : x12out::ClaimFamily::kProfessional,
                       mode_4010 ? x12out::X12Release::k4010 : x12out::X12Release::k5010, "", "");
    std::array<claimloops::DiagnosisField, 12> fields;
    size_t count = claimloops::diagnosis_fields(mode, segments::diagnosis_qualifiers(code_list), fields);
    std::string layout;
    for (size_t i = 0; i < count; ++i) {
        layout += std::to_string(fields[i].field.number) + ":" + std::string(fields[i].qualifier) + " ";
    }
    return layout;
}

TEST(DiagnosisFields, ByClaimKindAndGuide) {
    EXPECT_EQ(diagnosis_layout(false, false),
              "65:BK 66:BF 67:BF 68:BF 69:BF 70:BF 71:BF 72:BF 73:BF 74:BF 75:BF 76:BF ");
    EXPECT_EQ(diagnosis_layout(false, true), "65:BK 66:BF 67:BF 68:BF 69:BF 70:BF 71:BF 72:BF ");
    EXPECT_EQ(diagnosis_layout(true, false), "65:BK 66:BF 67:BF 68:BF ");
    EXPECT_EQ(diagnosis_layout(true, false, segments::DiagnosisCodeList::kIcd10), "65:ABK 66:ABF 67:ABF 68:ABF ");
}

}  // namespace
