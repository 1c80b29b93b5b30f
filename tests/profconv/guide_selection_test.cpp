// Guide selection end to end: X12 versions with test marker and addenda code, 4010 and
// 5010, professional and dental, and the envelope elements that follow from them and
// from the file header, compared with the golden output.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "golden_conversion.h"

namespace profconv_test {
namespace {

// File 1, 4010 with addenda A1: every ISA element that comes from AA0 (authorization,
// security, sender qualifier and ID, acknowledgment, production use, receiver from field
// 39, a nine-character control number); names cut to their 4010 widths; no contact name
// ("UNKNOWN") and one AA1 record (one PER); BA0 field 34 names the submitter; two
// claims share the envelope and the billing provider. No file gives AA0 field 38, so
// every GS06 is 0.
// File 2: 4010 with test marker D only opens a new group, which a dental batch would
// open anyway; the next batch leaves BA0 field 3 empty and stays dental, with another
// billing provider in the same transaction set.
// File 3: 5010 opens a new interchange; an eight-character AA0 field 55 is ignored;
// names are kept whole; an empty contact name stays empty; of three AA1 records the
// first two give a PER each.
// File 4: the same version with test marker D and addenda A1 only opens a new group.
constexpr const char* kFixture = R"(
AA0 | 2=SUBM01 | 15=20260201 | 16=0900 | 17=RECV01 | 21=P | 35=30 | 39=RECV39 | 50=004010A1 | 51=AUTH01 | 52=SECRET | 53=SENDER53 | 54=1 | 55=123456789 | @245=501 | 34=CLEARING HOUSE WITH A NAME LONGER THAN THIRTY-FIVE | 56=RECV01 | 57=THE SUBMITTERS WITH A NAME OF FIFTY-ONE CHARACTERS.
AA1 | 3=6155550105 | 4=TE
BA0 | 3=100 | 34=BATCHSUBM | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=A
DA0
FA0 | 9=99213
XA0
CA0 | 3=B
DA0
FA0 | 9=99213
XA0
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260202 | 16=0900 | 17=RECV01 | 50=004010D | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
BA0 | 3=200 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=C
DA0
FA0 | 9=99213
XA0
BA0 | 49=2222222222 | 57=SECOND DENTAL | 29=BACK DESK
BA1 | 36=2 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=D
DA0
FA0 | 9=99213
XA0
AA0 | 2=SUBM01 | 15=20260203 | 16=0900 | 17=RECV01 | 50=005010 | 55=12345678 | @245=501 | 34=CLEARING HOUSE WITH A NAME LONGER THAN THIRTY-FIVE | 56=RECV01 | 57=THE SUBMITTERS WITH A NAME OF FIFTY-ONE CHARACTERS.
AA1 | 7=6155550101 | 8=FX
AA1 | 3=6155550102
AA1 | 3=6155550103 | 4=TE
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=E
DA0
FA0 | 9=99213
XA0
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260204 | 16=0900 | 17=RECV01 | 21=X | 50=005010DA1 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
AA1 | 3=6155550104 | 4=TE
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201

CA0 | 3=F
DA0
FA0 | 9=99213
XA0)";

TEST(GuideSelection, VersionsMarkersAndAddendaMatchTheGolden) {
    std::string lines = convert_and_compare_golden(kFixture, "guide_selection");

    // GS08 and ST03 carry the guide with the addenda code; REF 87 (4010 only) adds the
    // test marker between them.
    std::vector<std::string> gs = segments_with_id(lines, "GS");
    std::vector<std::string> guides;
    for (const std::string& segment : gs) guides.push_back(element_of(segment, 8));
    EXPECT_EQ(guides, (std::vector<std::string>{"004010X098A1", "004010X097", "005010X222", "005010X222A1"}));
    std::vector<std::string> transmission_types;
    for (const std::string& segment : segments_with_id(lines, "REF")) {
        if (element_of(segment, 1) == "87") transmission_types.push_back(element_of(segment, 2));
    }
    EXPECT_EQ(transmission_types, (std::vector<std::string>{"004010X098A1", "004010X097D"}));
    // ST03 only under 5010: a 4010 ST has two elements.
    std::vector<std::string> st03;
    for (const std::string& segment : segments_with_id(lines, "ST")) {
        st03.push_back(element_of(segment, 3));
        if (st03.back().empty()) {
            EXPECT_EQ(std::count(segment.begin(), segment.end(), '*'), 2) << segment;
        }
    }
    EXPECT_EQ(st03, (std::vector<std::string>{"", "", "005010X222", "005010X222A1"}));

    // The version change of file 3 opens the second interchange: a generated ISA13 with
    // counter 1; ISA11 is "U" under 4010 and the repetition separator under 5010.
    std::vector<std::string> isa = segments_with_id(lines, "ISA");
    ASSERT_EQ(isa.size(), 2u);
    EXPECT_EQ(element_of(isa[0], 13), "123456789");
    EXPECT_EQ(element_of(isa[1], 13), "533025001");
    EXPECT_EQ(element_of(isa[0], 11) + element_of(isa[0], 12), "U00401");
    EXPECT_EQ(element_of(isa[1], 11) + element_of(isa[1], 12), "^00501");
    // 106 characters with the segment terminator.
    for (const std::string& segment : isa) EXPECT_EQ(segment.size() + 1, 106u) << segment;

    // Without AA0 field 38, GS06 counts the plain group sequence (1, 2, ...) and GE02
    // repeats it; BHT03 takes the transaction set control number.
    std::vector<std::string> ge = segments_with_id(lines, "GE");
    std::vector<std::string> bht = segments_with_id(lines, "BHT");
    ASSERT_EQ(ge.size(), gs.size());
    ASSERT_EQ(bht.size(), gs.size());
    for (size_t i = 0; i < gs.size(); ++i) {
        EXPECT_EQ(element_of(gs[i], 6), std::to_string(i + 1));
        EXPECT_EQ(element_of(ge[i], 2), std::to_string(i + 1));
        EXPECT_EQ(element_of(bht[i], 3), "00000000" + std::to_string(i + 1));
    }
}

}  // namespace
}  // namespace profconv_test
