// Envelope breaks end to end: every source of a new transaction set, group or interchange
// in one run of four files, compared with its golden output, plus the control numbers
// and counts the breaks must keep consistent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_conversion.h"

namespace profconv_test {
namespace {

// File 1: claim A asks for a new transaction set (CA0 field 40); the YA0 after claim B
// closes the group (AA0 field 43); batch 3 switches to dental and batch 4 back to
// professional, each a new group. File 2 asks for a new interchange at its header (AA0
// field 48), which acts once although two claims read it, and for a new group after its
// trailer (AA0 field 42). File 3 asks for a new interchange after its trailer (AA0 field
// 41). The billing provider is the same throughout, so only the breaks reopen 2000A.
constexpr const char* kFixture = R"(
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260201 | 16=0900 | 17=RECV01 | 38=12 | 43=Y | 50=005010 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=A | 40=Y
DA0
FA0 | 9=99213
XA0
CA0 | 3=B
DA0
FA0 | 9=99213
XA0
YA0
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=C
DA0
FA0 | 9=99213
XA0
BA0 | 3=200 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=D
DA0
FA0 | 9=99213
XA0
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=E
DA0
FA0 | 9=99213
XA0
ZA0
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260202 | 16=0900 | 17=RECV01 | 38=12 | 42=Y | 48=Y | 50=005010 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=F
DA0
FA0 | 9=99213
XA0
CA0 | 3=G
DA0
FA0 | 9=99213
XA0
ZA0
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260203 | 16=0900 | 17=RECV01 | 38=12 | 41=Y | 50=005010 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=H
DA0
FA0 | 9=99213
XA0
ZA0
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260204 | 16=0900 | 17=RECV01 | 38=12 | 50=005010 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
BA0 | 3=100 | 49=1111111111 | 57=FIRST CLINIC | 29=FRONT DESK
BA1 | 36=1 MAIN ST | 38=TOWN | 10=TN | 11=37201
CA0 | 3=I
DA0
FA0 | 9=99213
XA0
ZA0
)";

std::vector<std::string> elements_at(const std::vector<std::string>& segments, size_t position) {
    std::vector<std::string> values;
    for (const std::string& segment : segments) values.push_back(element_of(segment, position));
    return values;
}

TEST(EnvelopeBreaks, EveryBreakSourceMatchesTheGolden) {
    std::string lines = convert_and_compare_golden(kFixture, "envelope_breaks");

    // Three interchanges at 17:05 on 3 February: day 33 + 500, minute 1025 % 1000, and
    // the interchange counter; each ISA keeps its fixed width of 106 characters with its
    // terminator.
    std::vector<std::string> isa = segments_with_id(lines, "ISA");
    EXPECT_EQ(elements_at(isa, 13), (std::vector<std::string>{"533025000", "533025001", "533025002"}));
    for (const std::string& segment : isa) EXPECT_EQ(segment.size() + 1, 106u) << segment;
    EXPECT_EQ(elements_at(segments_with_id(lines, "IEA"), 2), elements_at(isa, 13));

    // AA0 field 38 "12": one group sequence over the whole run, each GE repeating its GS.
    std::vector<std::string> gs06 = elements_at(segments_with_id(lines, "GS"), 6);
    EXPECT_EQ(gs06, (std::vector<std::string>{"12001", "12002", "12003", "12004", "12005", "12006", "12007"}));
    EXPECT_EQ(elements_at(segments_with_id(lines, "GE"), 2), gs06);
    // Dental batch 3 is written under the dental guide, in a group of its own.
    EXPECT_EQ(elements_at(segments_with_id(lines, "GS"), 8)[2], "005010X224");
}

TEST(EnvelopeBreaks, TrailerCountsMatchWhatWasWritten) {
    std::vector<std::string> lines = split_lines(output_lines(convert_fixture(kFixture).output));
    // SE01 counts ST to SE; GE01 the sets of its group; IEA01 the groups of its
    // interchange; ST02 runs over the whole file.
    unsigned long segments = 0, sets = 0, groups = 0, last_set_number = 0;
    for (const std::string& line : lines) {
        std::string id = line.substr(0, line.find('*'));
        if (id == "ST") {
            segments = 0;
            ++sets;
            unsigned long number = std::stoul(element_of(line, 2));
            EXPECT_EQ(number, last_set_number + 1);
            last_set_number = number;
        }
        ++segments;
        if (id == "SE") {
            EXPECT_EQ(element_of(line, 1), std::to_string(segments)) << line;
        }
        if (id == "GS") {
            sets = 0;
            ++groups;
        }
        if (id == "GE") {
            EXPECT_EQ(element_of(line, 1), std::to_string(sets)) << line;
        }
        if (id == "ISA") groups = 0;
        if (id == "IEA") {
            EXPECT_EQ(element_of(line, 1), std::to_string(groups)) << line;
        }
    }
    EXPECT_EQ(last_set_number, 8u);
}

}  // namespace
}  // namespace profconv_test
