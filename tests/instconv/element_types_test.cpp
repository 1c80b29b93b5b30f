// Values of the wrong X12 type in an institutional TRANS.DAT: an amount that is no number,
// an impossible date, a reversed range, a control number or version that is not what its
// element holds. Each gives an empty element (a segment left with nothing is dropped) or
// the envelope's own value, never an element a receiver's syntax check rejects.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "fixture_edit.h"
#include "smoke_fixture.h"
#include "x12_checker.h"

namespace instconv_test {
namespace {

using TypeCase = test_support::DamagedFieldCase;

class ElementTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ElementTypes, WrongTypeGivesAnEmptyElementOrNoSegment) {
    const TypeCase& c = GetParam();
    test_support::expect_damaged_field_segments(
        convert_fixture(test_support::with_field(smoke_fixture(), c.record_id, c.field, c.value)), c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElementTypes,
    ::testing::Values(
        // Amounts: digits, blanks and one punched sign only; the claim total of a charge that
        // is no number is unknown.
        TypeCase{"LineChargeWithLetter", "50", 7, "0000001X000", "SV2*0450*HC>99283**UN*1\n", "SV2*"},
        TypeCase{"TotalChargeWithPoint", "90", 13, "000000150.0", "CLM*PCN0001****13>A>1***Y*Y\n", "CLM*"},
        TypeCase{"TotalChargePunchedSign", "90", 13, "0000001500}", "CLM*PCN0001*-150***13>A>1***Y*Y\n", "CLM*"},
        // Dates: a real calendar day, a range in order.
        TypeCase{"ServiceDateImpossible", "50", 42, "20260230", "", "DTP*472"},
        TypeCase{"StatementPeriodBackwards", "20", 20, "20260101", "", "DTP*434"},
        TypeCase{"BirthDateImpossible", "30", 27, "19700230", "DMG*D8*19700412*F\n", "DMG*"},
        // Control numbers and the envelope's own values.
        TypeCase{"InterchangeControlNumberNotDigits", "01", 47, "0000X0101", "IEA*1*533025000\n", "IEA*"},
        TypeCase{"InterchangeControlNumberDigits", "01", 47, "000004711", "IEA*1*000004711\n", "IEA*"},
        TypeCase{"BlankFileReference", "01", 28, "      ",
                 "GS*HC*SENDER01*RECEIVER01*20260203*1705*1*X*005010X223\nBHT*0019*00*000000001*20260203*1705*CH\n",
                 "GS*", "BHT*"},
        TypeCase{"OddAddendaCode", "01", 42, "005010A2Z",
                 "GS*HC*SENDER01*RECEIVER01*20260203*1705*101001*X*005010X223A2\nST*837*000000001*005010X223A2\n",
                 "GS*", "ST*"}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace instconv_test
