// Service lines end to end: which slots of records 50, 60 and 61 become lines and in what
// order, the SV2 rules that vary with the guide, the service dates, the references and
// amounts, the drug identification of lines of records 60 and 61, and the paperwork and
// adjudication every line of a record repeats. Each case looks at the line block of the
// output (from the first LX to SE).
#include <gtest/gtest.h>

#include <string>

#include "line_fixtures.h"

namespace instconv_test {
namespace {

// Lines come from the records 50, then 60, then 61, whatever their order in the input;
// within a record from the slots whose revenue code is a non-zero number, numbered on.
TEST(ServiceLines, SlotsHoldingLinesNumberedInRecordOrder) {
    std::string block = converted_line_block(line_fixture("005010",
                                                          "50 | 4=0450 | 7=00000010000 | 11=0000 | 14=00000020000 "
                                                          "| 18=0300 | 21=00000003000\n"
                                                          "61 | 4=0636 | 10=00000000700\n"
                                                          "60 | 4=0250 | 9=00000000500 | 13=0251 | 18=00000000600\n"
                                                          "50 | 4=0001 | 7=00000000100 | 25=0762 | 28=00000000200\n"));
    EXPECT_EQ(lines_with_prefix(block, "LX*") + lines_with_prefix(block, "SV2*"),
              "LX*1\nLX*2\nLX*3\nLX*4\nLX*5\nLX*6\nLX*7\n"
              "SV2*0450**100*UN\n"
              "SV2*0300**30*UN\n"
              "SV2*0001**1*UN\n"
              "SV2*0762**2*UN\n"
              "SV2*0250**5*UN\n"
              "SV2*0251**6*UN\n"
              "SV2*0636**7*UN\n");
}

// SV2 of a record 50 line under each guide: the procedure qualifier, the modifiers, the
// unit qualifier, the 4010 rate and the non-covered charge.
TEST(ServiceLines, ServiceSegmentRules) {
    struct Case {
        const char* name;
        const char* version;
        const char* fields;  // record 50, slot 1
        const char* expected;
    };
    const Case cases[] = {
        {"blank qualifier, revenue 002x, 5010", "005010", "4=0023 | 36=G0379", "SV2*0023*HP>G0379**UN\n"},
        {"blank qualifier, revenue 002x, 4010", "004010", "4=0023 | 36=G0379", "SV2*0023*ZZ>G0379**UN\n"},
        {"ZZ written HP in 5010", "005010", "4=0450 | 36=X1 | 37=ZZ", "SV2*0450*HP>X1**UN\n"},
        {"ZZ kept in 4010", "004010", "4=0450 | 36=X1 | 37=ZZ", "SV2*0450*ZZ>X1**UN\n"},
        {"blank qualifier, other revenue", "005010", "4=0450 | 36=99283", "SV2*0450*HC>99283**UN\n"},
        {"modifiers to the first blank", "005010", "4=0450 | 36=99283 | 38=25 | 40=59", "SV2*0450*HC>99283>25**UN\n"},
        {"four modifiers", "005010", "4=0450 | 36=99283 | 38=25 | 39=59 | 40=76 | 41=GA",
         "SV2*0450*HC>99283>25>59>76>GA**UN\n"},
        {"F2 written UN in 5010", "005010", "4=0450 | 7=00000001000 | 32=F2 | 84=00000025", "SV2*0450**10*UN*2.5\n"},
        {"F2 kept in 4010", "004010", "4=0450 | 7=00000001000 | 32=F2 | 84=00000025", "SV2*0450**10*F2*2.5\n"},
        {"room and board, zero rate, 4010", "004010", "4=0120 | 5=000000000 | 7=00000001000", "SV2*0120**10*UN**0\n"},
        {"zero rate outside room and board", "004010", "4=0220 | 5=000000000 | 7=00000001000", "SV2*0220**10*UN\n"},
        {"rate marked Z", "004010", "4=0300 | 5=Z00000000 | 7=00000001000", "SV2*0300**10*UN**0\n"},
        {"rate in 4010", "004010", "4=0120 | 5=000012550 | 7=00000001000", "SV2*0120**10*UN**125.5\n"},
        {"no rate in 5010", "005010", "4=0120 | 5=000012550 | 7=00000001000", "SV2*0120**10*UN\n"},
        {"non-covered charge", "005010", "4=0450 | 7=00000001000 | 8=00000000250", "SV2*0450**10*UN***2.5\n"},
        {"zero non-covered charge", "004010", "4=0450 | 7=00000001000 | 8=00000000000", "SV2*0450**10*UN\n"},
    };
    for (const Case& c : cases) {
        std::string block = converted_line_block(line_fixture(c.version, std::string("50 | ") + c.fields + "\n"));
        EXPECT_EQ(lines_with_prefix(block, "SV2*"), c.expected) << c.name;
    }
}

// Lines of records 60 and 61 carry the description of their record's drug data as the
// seventh component of SV202 in 5010.
TEST(ServiceLines, DescriptionOfRecords60And61In5010) {
    const std::string records =
        "50 | 4=0450 | 36=99283 | 38=25\n"
        "60 | 4=0250 | 5=J3420 | 6=JW | 7=JZ | 13=0251 | 14=J1885\n"
        "66 | 10=VITAMIN B12\n"
        "61 | 4=0636 | 5=J1100 | 6=AA | 7=BB | 34=CC | 35=DD\n"
        "66 | 10=DEXAMETHASONE\n";
    EXPECT_EQ(lines_with_prefix(converted_line_block(line_fixture("005010", records)), "SV2*"),
              "SV2*0450*HC>99283>25**UN\n"
              "SV2*0250*HC>J3420>JW>JZ>>>VITAMIN B12**UN\n"
              "SV2*0251*HC>J1885>>>>>VITAMIN B12**UN\n"
              "SV2*0636*HC>J1100>AA>BB>CC>DD>DEXAMETHASONE**UN\n");
    EXPECT_EQ(lines_with_prefix(converted_line_block(line_fixture("004010", records)), "SV2*"),
              "SV2*0450*HC>99283>25**UN\n"
              "SV2*0250*HC>J3420>JW>JZ**UN\n"
              "SV2*0251*HC>J1885**UN\n"
              "SV2*0636*HC>J1100>AA>BB>CC>DD**UN\n");
}

TEST(ServiceLines, ServiceDates) {
    struct Case {
        const char* name;
        const char* version;
        const char* fields;  // record 50, slot 1 after its revenue code
        const char* expected;
    };
    const Case cases[] = {
        {"through-date of zeros", "005010", "42=20260105 | 64=00000000", "DTP*472*D8*20260105\n"},
        {"no through-date", "005010", "42=20260105", "DTP*472*D8*20260105\n"},
        {"range", "005010", "42=20260105 | 64=20260110", "DTP*472*RD8*20260105-20260110\n"},
        {"same dates", "005010", "42=20260105 | 64=20260105", "DTP*472*D8*20260105\n"},
        {"from-date of zeros", "005010", "42=00000000 | 64=20260110", ""},
        {"assessment date in 4010", "004010", "42=20260105 | 64=20260110 | 68=20260103", "DTP*866*D8*20260103\n"},
        {"zero assessment date in 4010", "004010", "42=20260105 | 68=00000000", "DTP*472*D8*20260105\n"},
        {"assessment date in 5010", "005010", "42=20260105 | 68=20260103", "DTP*472*D8*20260105\n"},
    };
    for (const Case& c : cases) {
        std::string block =
            converted_line_block(line_fixture(c.version, std::string("50 | 4=0450 | ") + c.fields + "\n"));
        EXPECT_EQ(lines_with_prefix(block, "DTP*"), c.expected) << c.name;
    }
}

TEST(ServiceLines, ControlNumberAndTaxAmounts) {
    const std::string records =
        "50 | 4=0450 | 72=LINE-0001 | 76=00000000150 | 80=00000000075\n"
        "60 | 4=0250 | 52=0 | 55=00000000000 | 58=00000000100\n";
    EXPECT_EQ(lines_with_prefix(converted_line_block(line_fixture("005010", records)), "REF*") +
                  lines_with_prefix(converted_line_block(line_fixture("005010", records)), "AMT*"),
              "REF*6R*LINE-0001\nAMT*GT*1.5\nAMT*N8*.75\nAMT*N8*1\n");
    EXPECT_EQ(lines_with_prefix(converted_line_block(line_fixture("004010", records)), "REF*"), "");
}

// Loop 2410 from the drug data of the line's own record: a record 61 does not take the drug
// data of a record 60 before it. A price and a quantity of ten zeros (the width of their
// fields) are no price and quantity: no CTP.
TEST(ServiceLines, DrugIdentification) {
    const std::string records =
        "60 | 4=0250 | 5=J3420\n"
        "66 | 4=00002143380 | 5=0000012500 | 6=0000001000 | 7=ML | 8=RX12345\n"
        "61 | 4=0636 | 5=J1100\n"
        "66 | 4=12345678901 | 5=0000000000 | 6=0000000000 | 9=VY | 10=DEXAMETHASONE\n"
        "61 | 4=0637\n"
        "50 | 4=0450\n";
    std::string block_5010 = converted_line_block(line_fixture("005010", records));
    EXPECT_EQ(lines_with_prefix(block_5010, "LIN*") + lines_with_prefix(block_5010, "CTP*") +
                  lines_with_prefix(block_5010, "REF*"),
              "LIN**N4*00002143380\nLIN**N4*12345678901\nCTP****1*ML\nREF*XZ*RX12345\n");
    std::string block_4010 = converted_line_block(line_fixture("004010", records));
    EXPECT_EQ(lines_with_prefix(block_4010, "CTP*"), "CTP***12.5*1*ML\n");
    // The record 50 line comes first; the drug of record 60 is in the loop of line 2.
    size_t second_lx = block_5010.find("LX*2\n"), third_lx = block_5010.find("LX*3\n");
    size_t lin = block_5010.find("LIN**N4*00002143380");
    EXPECT_TRUE(second_lx < lin && lin < third_lx) << block_5010;
}

// Paperwork and adjudication belong to the line record: every line of the record repeats
// them. At most eleven PWK; children of other kinds are not paperwork; a PWK with a report
// type alone, or nothing, is not written.
TEST(ServiceLines, EveryLineOfARecordRepeatsItsPaperworkAndAdjudication) {
    std::string records = "50 | 4=0450 | 11=0300\n55 | 4=K3 | 5=OZ | 6=BM | 9=NOT PAPERWORK\n";
    for (int n = 1; n <= 12; ++n) records += "55 | 4=PWK | 5=OZ | 6=BM | 9=CTRL" + std::to_string(n) + "\n";
    records += "55 | 4=PWK | 5=77 | 6=EL\n";
    records += "58 | 5=1 | 6=PAYB | 14=00000010000 | 17=20260120\n";
    records += "50 | 4=0001\n55 | 4=PWK | 5=OZ\n55 | 4=PWK\n";
    std::string block = converted_line_block(line_fixture("005010", records));
    std::string first_line_pwk;
    for (int n = 1; n <= 11; ++n) first_line_pwk += "PWK*OZ*BM***AC*CTRL" + std::to_string(n) + "\n";
    EXPECT_EQ(lines_with_prefix(block, "PWK*"), first_line_pwk + first_line_pwk);
    EXPECT_EQ(lines_with_prefix(block, "SVD*"), "SVD*PAYB*100\nSVD*PAYB*100\n");
    EXPECT_EQ(lines_with_prefix(block, "LX*"), "LX*1\nLX*2\nLX*3\n");
}

// Loop 2430 per adjudication row: SVD with the procedure composite and (4010, addenda other
// than A1) the revenue code, CAS grouped CO, CR, OA, PI, PR with six triplets at most,
// DTP 573 and (5010) AMT EAF.
TEST(ServiceLines, LineAdjudication) {
    const std::string records =
        "60 | 4=0250 | 5=J3420\n"
        "68 | 5=1 | 6=PAYB | 7=0250 | 8=J3420 | 14=00000006000 | 15=0000001000 | 17=20260120 | 19=00000001000\n"
        "68 | 5=2 | 6=PAYC | 7=0250 | 8=J3420 | 9=ZZ | 10=AA | 11=BB | 12=CC | 13=DD | 14=00000000000 | "
        "16=1 | 17=20260125 | 18=VITAMIN B12 | 19=00000000000\n"
        "68 | 5=3 | 14=00000000100\n"
        "68 | 5=4 | 6=PAYD | 10=AA\n"
        "69 | 5=1 | 7=PR | 8=1 | 9=00000001000 | 11=CO | 12=45 | 13=00000000100 | 14=0000000000\n"
        "69 | 5=2 | 7=OA | 8=23 | 9=00000001000\n"
        "69 | 5=1 | 7=CO | 8=A2 | 9=00000000300 | 11=CO | 12=A3 | 13=00000000400 | 15=CO | 16=A4 | "
        "17=00000000500 | 19=CO | 20=A5 | 21=00000000600 | 23=CO | 24=A6 | 25=00000000700 | 27=CO | 28=A7 | "
        "29=00000000800 | 31=CO | 32=A8 | 33=00000000900\n";
    std::string block = converted_line_block(line_fixture("005010", records));
    std::string adjudication = block.substr(block.find("SVD*"));
    EXPECT_EQ(adjudication,
              "SVD*PAYB*60*HC>J3420**1\n"
              "CAS*CO*45*1**A2*3**A3*4**A4*5**A5*6**A6*7\n"
              "CAS*CO*A7*8**A8*9\n"
              "CAS*PR*1*10\n"
              "DTP*573*D8*20260120\n"
              "AMT*EAF*10\n"
              "SVD*PAYC*0*ZZ>J3420>AA>BB>CC>DD>VITAMIN B12***1\n"
              "CAS*OA*23*10\n"
              "DTP*573*D8*20260125\n"
              "SVD*PAYD\n");
    std::string svd_4010 = lines_with_prefix(converted_line_block(line_fixture("004010", records)), "SVD*");
    EXPECT_EQ(svd_4010, "SVD*PAYB*60*HC>J3420*0250*1\nSVD*PAYC*0*ZZ>J3420>AA>BB>CC>DD>VITAMIN B12*0250**1\nSVD*PAYD\n");
    std::string block_4010 = converted_line_block(line_fixture("004010", records));
    EXPECT_EQ(lines_with_prefix(block_4010, "AMT*"), "");
    EXPECT_EQ(lines_with_prefix(converted_line_block(line_fixture("005010A1", records)), "SVD*PAYB"),
              "SVD*PAYB*60*HC>J3420**1\n");
    EXPECT_EQ(lines_with_prefix(converted_line_block(line_fixture("005010B2", records)), "SVD*PAYB"),
              "SVD*PAYB*60*HC>J3420*0250*1\n");
}

// The adjustments of a row are every adjustment record of its line record with the row's
// key: "10" after "9", and a larger key under an earlier line record.
TEST(ServiceLines, AdjustmentsFoundByKeyInTheirLineRecord) {
    const std::string records =
        "50 | 4=0450\n"
        "59 | 5=2 | 7=OA | 8=1 | 9=00000000100\n"
        "50 | 4=0300\n"
        "58 | 5=1 | 6=PAYA | 17=20260120\n"
        "58 | 5=9 | 6=PAYB | 17=20260121\n"
        "58 | 5=10 | 6=PAYC | 17=20260122\n"
        "59 | 5=9 | 7=CO | 8=45 | 9=00000001000\n"
        "59 | 5=10 | 7=CO | 8=97 | 9=00000000200\n"
        "59 | 5=1 | 7=PR | 8=3 | 9=00000000300\n";
    std::string block = converted_line_block(line_fixture("005010", records));
    EXPECT_EQ(block.substr(block.find("LX*2")),
              "LX*2\n"
              "SV2*0300***UN\n"
              "SVD*PAYA\n"
              "CAS*PR*3*3\n"
              "DTP*573*D8*20260120\n"
              "SVD*PAYB\n"
              "CAS*CO*45*10\n"
              "DTP*573*D8*20260121\n"
              "SVD*PAYC\n"
              "CAS*CO*97*2\n"
              "DTP*573*D8*20260122\n");
}

}  // namespace
}  // namespace instconv_test
