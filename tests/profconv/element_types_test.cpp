// Values of the wrong X12 type in TRANS.DAT: an amount that is no number, an impossible
// date or time, a reversed range, a control number that is not digits. Each gives an empty
// element (a segment left with nothing is dropped) or the envelope's own value, never an
// element a receiver's syntax check rejects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion_harness.h"
#include "fixture_edit.h"
#include "x12_checker.h"

namespace profconv_test {
namespace {

// One claim: a child insured through her father, two service lines.
const std::vector<std::string> kClaimLines = {
    "AA0 | 2=SUBM01 | 13=DANA WELLSTOOD | 15=20240312 | 16=1430 | 17=RECV01 | 35=ZZ | 36=ZZ | 38=000047 | 50=005010 | @245=501",
    "BA0 | 2=000101 | 3=100 | 8=E | 31=G | 35=990412345 | 49=1548720360 | 57=RIVERBEND FAMILY MEDICINE",
    "BA1 | 36=2150 RIVERBEND PARKWAY | 38=MILLBROOK | 10=TN | 11=372011548",
    "CA0 | 3=RFM1 | 8=20150612 | 9=F | 14=TN | 15=37203 | 41=RFM-1 | 65=CALLOWAY | 66=JUNIPER | 69=418 LARKSPUR LANE | 71=MILLBROOK",
    "DA0 | 2=01 | 4=P | 7=BHHP1 | 17=19 | 23=M | 24=19820304 | 35=CI | 36=CALLOWAY | 37=MARCUS | 40=BLUE HERON HEALTH PLAN | 44=BHH881204417",
    "FA0 | 5=20240301 | 7=11 | 9=99213 | 84=0000100 | 87=00000014500 | 88=1",
    "FA0 | 5=20240301 | 7=11 | 9=87880 | 84=0000100 | 87=00000003500 | 88=1",
    "XA0 | 24=00000018000",
};

std::string claim_fixture() {
    std::string text;
    for (const std::string& line : kClaimLines) text += line + "\n";
    return text;
}

using TypeCase = test_support::DamagedFieldCase;

class ElementTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ElementTypes, WrongTypeGivesAnEmptyElementOrNoSegment) {
    const TypeCase& c = GetParam();
    test_support::expect_damaged_field_segments(
        convert_fixture(test_support::with_field(claim_fixture(), c.record_id, c.field, c.value)), c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElementTypes,
    ::testing::Values(
        // Amounts and quantities: digits, blanks and one punched sign only.
        TypeCase{"ChargeWithLetter", "FA0", 87, "0000014X500", "SV1*HC>99213**UN*1***1\nSV1*HC>87880*35*UN*1***1\n", "SV1*"},
        TypeCase{"ChargeWithPoint", "FA0", 87, "00000145.00", "SV1*HC>99213**UN*1***1\nSV1*HC>87880*35*UN*1***1\n", "SV1*"},
        TypeCase{"UnitsWithMinusInside", "FA0", 84, "00-0100", "SV1*HC>99213*145*UN****1\nSV1*HC>87880*35*UN*1***1\n", "SV1*"},
        TypeCase{"TotalWithSecondPoint", "XA0", 24, "180..50", "CLM*RFM-1****11>B>1*N***Y\n", "CLM*"},
        TypeCase{"PunchedSignKept", "XA0", 24, "0000001800}", "CLM*RFM-1*-180***11>B>1*N***Y\n", "CLM*"},
        // Dates: a real calendar day, a range in order.
        TypeCase{"ServiceDateThirtiethFebruary", "FA0", 5, "20240230", "DTP*472*D8*20240301\n", "DTP*472"},
        TypeCase{"ServiceDateMonthThirteen", "FA0", 5, "20241301", "DTP*472*D8*20240301\n", "DTP*472"},
        TypeCase{"ServiceRangeBackwards", "FA0", 6, "20240220", "DTP*472*D8*20240301\n", "DTP*472"},
        TypeCase{"ServiceRangeInOrder", "FA0", 6, "20240305", "DTP*472*RD8*20240301-20240305\nDTP*472*D8*20240301\n", "DTP*472"},
        TypeCase{"LeapDayKept", "FA0", 5, "20240229", "DTP*472*D8*20240229\nDTP*472*D8*20240301\n", "DTP*472"},
        TypeCase{"PatientBirthDateImpossible", "CA0", 8, "20150231", "DMG*D8*19820304*M\n", "DMG*"},
        TypeCase{"SubscriberBirthDateImpossible", "DA0", 24, "19820229", "DMG*D8*20150612*F\n", "DMG*"},
        // The file's creation date and time: the interchange's when they are not real.
        TypeCase{"FileDateImpossible", "AA0", 15, "20241399", "BHT*0019*00*000047*20260203*1430*CH\n", "BHT*"},
        TypeCase{"FileTimeImpossible", "AA0", 16, "2575", "BHT*0019*00*000047*20240312*1705*CH\n", "BHT*"},
        // Control numbers and the envelope's own values.
        TypeCase{"InterchangeControlNumberNotDigits", "AA0", 55, "00000X101", "ISA*00*          *00*          *ZZ*SUBM01         *ZZ*RECV01         *260203*1705*^*00501*"
                 "533025000*0*T*>\nIEA*1*533025000\n", "ISA*", "IEA*"},
        TypeCase{"InterchangeControlNumberDigits", "AA0", 55, "000004711", "IEA*1*000004711\n", "IEA*"},
        TypeCase{"BlankFileReference", "AA0", 38, "      ", "GS*HC*SUBM01*RECV01*20260203*1705*1*X*005010X222\nBHT*0019*00*000000001*20240312*1430*CH\n", "GS*", "BHT*"},
        TypeCase{"OddAddendaCode", "AA0", 50, "005010A1Z", "GS*HC*SUBM01*RECV01*20260203*1705*47001*X*005010X222A1\nST*837*000000001*005010X222A1\n", "GS*", "ST*"},
        TypeCase{"AddendaCodeOfSymbols", "AA0", 50, "005010-+", "GS*HC*SUBM01*RECV01*20260203*1705*47001*X*005010X222\nST*837*000000001*005010X222\n", "GS*", "ST*"},
        TypeCase{"OneCharacterSender", "BA0", 33, "S", "GS*HC*S*RECV01*20260203*1705*47001*X*005010X222\n", "GS*"}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

// The repetition separator in the version field reads as a blank whichever guide the
// previous claim was under: two claims of one file stay in one group.
TEST(VersionField, RepetitionSeparatorCausesNoGroupBreak) {
    // Each file: its header, then two claims (the second one's records after the first's).
    std::string text;
    for (const char* version : {"004010", "005010^A1"}) {
        std::string file = test_support::with_field(claim_fixture(), "AA0", 50, version);
        text += file;
        text += file.substr(file.find("CA0 "));
    }
    ConversionResult result = convert_fixture(text);
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    EXPECT_EQ(x12check::lines_starting_with(result.output, {"GS*", "ST*", "CLM*"}),
              "GS*HC*SUBM01*RECV01*20260203*1705*47001*X*004010X098\n"
              "ST*837*000000001\n"
              "CLM*RFM-1*180***11>>1*N***N\n"
              "CLM*RFM-1*180***11>>1*N***N\n"
              "GS*HC*SUBM01*RECV01*20260203*1705*47002*X*005010X222\n"
              "ST*837*000000002*005010X222\n"
              "CLM*RFM-1*180***11>B>1*N***Y\n"
              "CLM*RFM-1*180***11>B>1*N***Y\n");
}

}  // namespace
}  // namespace profconv_test
