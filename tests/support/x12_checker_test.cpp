// Tests of the X12 checker: well-formed interchanges pass, and each envelope, count,
// HL and delimiter fault in an otherwise good interchange is reported on its own.
#include "tests/support/x12_checker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace x12check {
namespace {

using Lines = std::vector<std::string>;

// An ISA of the fixed widths; sender ID and control number are padded to their width.
std::string isa(std::string_view repetition, std::string_view version, std::string_view control,
                std::string sender = "SUBMITTER01") {
    sender.resize(15, ' ');
    return "ISA*00*          *00*          *ZZ*" + sender + "*ZZ*RECEIVER01     *230115*1200*" +
           std::string(repetition) + "*" + std::string(version) + "*" + std::string(control) +
           "*0*T*:";
}

// A 5010 interchange: one group of two transaction sets with HL trees.
Lines good_5010_lines() {
    return {
        isa("^", "00501", "000000123"),
        "GS*HC*SUBMITTER01*RECEIVER01*20230115*1200*77*X*005010X222A1",
        "ST*837*0001*005010X222A1",
        "BHT*0019*00*BATCH1*20230115*1200*CH",
        "NM1*41*2*ACME BILLING*****46*S123",
        "HL*1**20*1",
        "NM1*85*2*NORTH CLINIC*****XX*1234567893",
        "HL*2*1*22*0",
        "SBR*P*18*******CI",
        "CLM*PAT1*125.5***11:B:1*Y*A*Y*Y",
        "HI*ABK:J020",
        "LX*1",
        "SV1*HC:99213*125.5*UN*1***1",
        "SE*12*0001",
        "ST*837*0002*005010X222A1",
        "BHT*0019*00*BATCH1*20230115*1200*CH",
        "HL*1**20*1",
        "HL*2*1*22*1",
        "HL*3*2*23*0",
        "SE*6*0002",
        "GE*2*77",
        "IEA*1*000000123",
    };
}

std::string join(const Lines& lines, std::string_view after_each = "~") {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + std::string(after_each);
    return bytes;
}

// The same segments written with other delimiters (element, component, terminator).
std::string with_delimiters(const Lines& lines, char element, char component, char terminator) {
    std::string bytes;
    for (std::string line : lines) {
        for (char& c : line) {
            if (c == '*') c = element;
            else if (c == ':') c = component;
        }
        bytes += line + terminator;
    }
    return bytes;
}

std::string problems_text(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

TEST(X12CheckerWellFormed, AcceptsGoodInterchanges) {
    Lines lines_4010 = good_5010_lines();
    lines_4010[0] = isa("U", "00401", "000000123");
    lines_4010[4] = "NM1*41*2*ACME^BILLING*****46*S123";  // "^" is data under 4010

    Lines two_interchanges = good_5010_lines();
    Lines second = good_5010_lines();
    second[0] = isa("^", "00501", "000000124");
    second.back() = "IEA*1*000000124";
    two_interchanges.insert(two_interchanges.end(), second.begin(), second.end());

    Lines group_without_sets = {isa("^", "00501", "000000001"), "GS*HC*A*B*20230115*1200*5*X*005010X222A1",
                                "GE*0*5", "IEA*1*000000001"};

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"5010", join(good_5010_lines())},
        {"4010 with a caret in an element", join(lines_4010)},
        {"two interchanges", join(two_interchanges)},
        {"group without transaction sets", join(group_without_sets)},
        {"empty file", ""},
        {"other delimiters, LF as terminator", with_delimiters(good_5010_lines(), '|', '\\', '\n')},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems = check_x12(c.bytes);
        EXPECT_TRUE(problems.empty()) << c.name << problems_text(problems);
    }
}

// Each case breaks the good interchange in one way and names the problem expected.
struct FaultCase {
    const char* name;
    std::function<void(Lines&)> break_it;
    const char* expected_problem;
    size_t expected_count;
};

// Names the case in test listings.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class X12CheckerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(X12CheckerFault, ReportsTheFault) {
    const FaultCase& c = GetParam();
    Lines lines = good_5010_lines();
    c.break_it(lines);
    std::vector<std::string> problems = check_x12(join(lines));
    ASSERT_EQ(problems.size(), c.expected_count) << problems_text(problems);
    bool found = false;
    for (const std::string& p : problems) found = found || p.find(c.expected_problem) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.expected_problem << "\" among:" << problems_text(problems);
}

// Line positions in good_5010_lines().
constexpr size_t kIsa = 0, kBht = 3, kNm1Submitter = 4, kSbr = 8, kSe1 = 13, kSt2 = 14,
                 kHl2OfSet2 = 17, kHl3OfSet2 = 18, kGe = 20, kIea = 21;
// Offset of ISA02 and just past ISA06 (the 15-character sender ID) in the ISA text.
constexpr size_t kIsa02Start = 7, kIsa06End = 50;

INSTANTIATE_TEST_SUITE_P(
    Faults, X12CheckerFault,
    ::testing::Values(
        FaultCase{"SE01", [](Lines& l) { l[kSe1] = "SE*11*0001"; },
                  "segment 14 (SE): SE01 is 11 but the transaction set has 12", 1},
        FaultCase{"SE02", [](Lines& l) { l[kSe1] = "SE*12*0009"; },
                  "SE02 \"0009\" does not match ST02 \"0001\"", 1},
        FaultCase{"SE01 not a number", [](Lines& l) { l[kSe1] = "SE*X2*0001"; },
                  "SE01 \"X2\" is not a count", 1},
        FaultCase{"GE01", [](Lines& l) { l[kGe] = "GE*1*77"; },
                  "GE01 is 1 but the group has 2 transaction sets", 1},
        FaultCase{"GE02", [](Lines& l) { l[kGe] = "GE*2*78"; },
                  "GE02 \"78\" does not match GS06 \"77\"", 1},
        FaultCase{"IEA01", [](Lines& l) { l[kIea] = "IEA*2*000000123"; },
                  "IEA01 is 2 but the interchange has 1 functional groups", 1},
        FaultCase{"IEA02", [](Lines& l) { l[kIea] = "IEA*1*000000124"; },
                  "IEA02 \"000000124\" does not match ISA13 \"000000123\"", 1},
        FaultCase{"ISA of 105 characters",
                  [](Lines& l) { l[kIsa].erase(kIsa06End - 1, 1); },
                  "ISA is 105 characters including its terminator, not 106", 2},
        FaultCase{"ISA element of the wrong width but 106 in all",
                  [](Lines& l) {
                      l[kIsa].insert(kIsa06End, " ");
                      l[kIsa].erase(kIsa02Start, 1);
                  },
                  "ISA02 is 9 characters, not 10", 2},
        FaultCase{"HL numbering gap", [](Lines& l) { l[kHl3OfSet2] = "HL*4*2*23*0"; },
                  "HL01 \"4\" but the next HL number is \"3\"", 1},
        FaultCase{"HL02 forward reference", [](Lines& l) { l[kHl2OfSet2] = "HL*2*3*22*1"; },
                  "HL02 \"3\" does not name an earlier HL", 1},
        FaultCase{"HL02 naming itself", [](Lines& l) { l[kHl2OfSet2] = "HL*2*2*22*1"; },
                  "HL02 \"2\" does not name an earlier HL", 1},
        FaultCase{"empty segment", [](Lines& l) { l.insert(l.begin() + kBht + 1, ""); },
                  "segment 5 is empty (two segment terminators in a row)", 1},
        FaultCase{"segment ID in lower case", [](Lines& l) { l[kSbr] = "sbr*P*18*******CI"; },
                  "segment 9 (sbr): segment ID is not 2-3 upper-case letters or digits", 1},
        FaultCase{"trailing element separator", [](Lines& l) { l[kSbr] = "SBR*P*18*******CI*"; },
                  "segment 9 (SBR): ends with an element separator", 1},
        FaultCase{"repetition separator in a 5010 element",
                  [](Lines& l) { l[kNm1Submitter] = "NM1*41*2*ACME^BILLING*****46*S123"; },
                  "segment 5 (NM1): element 3 holds the repetition separator \"^\"", 1},
        FaultCase{"segment between transaction sets",
                  [](Lines& l) { l.insert(l.begin() + kSt2, "REF*87*004010X098A1"); },
                  "(REF): stands outside a transaction set", 1},
        FaultCase{"SE missing", [](Lines& l) { l.erase(l.begin() + kSe1); },
                  "(ST): must stand inside a functional group, outside any set", 1},
        FaultCase{"IEA missing", [](Lines& l) { l.pop_back(); },
                  "the data ends inside an interchange", 1}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(X12CheckerBytes, ReportsLineBreaksAndUnterminatedData) {
    std::string text = problems_text(check_x12(join(good_5010_lines(), "~\r\n")));
    EXPECT_NE(text.find("\n  CR at byte offset 106 (22 in all) is not a delimiter"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  LF at byte offset 107 (22 in all) is not a delimiter"), std::string::npos) << text;

    std::vector<std::string> problems;
    std::string unterminated = join(good_5010_lines());
    unterminated.pop_back();
    problems = check_x12(unterminated);
    ASSERT_EQ(problems.size(), 2u) << problems_text(problems);
    EXPECT_EQ(problems[0], "15 characters after the last segment terminator");

    EXPECT_EQ(check_x12("GS*HC~"), std::vector<std::string>{
                                       "the data does not start with an ISA segment of 16 elements"});
}

TEST(X12CheckerBytes, ReportsDelimitersThatCollide) {
    Lines lines = good_5010_lines();
    lines[kIsa] = isa("*", "00501", "000000123");  // repetition separator = element separator
    std::vector<std::string> problems = check_x12(join(lines));
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "the ISA declares the same character \"*\" for two delimiters");
}

TEST(X12SegmentLines, SplitsOnTheIsaTerminatorAndJoinsBack) {
    std::string bytes = with_delimiters(good_5010_lines(), '|', '\\', '!');
    std::string lines = segments_to_lines(bytes);
    Lines expected = good_5010_lines();
    std::string expected_text = with_delimiters(expected, '|', '\\', '\n');
    EXPECT_EQ(lines, expected_text);
    EXPECT_EQ(lines_to_segments(lines, '!'), bytes);

    std::string unterminated = bytes + "GS|X";
    EXPECT_EQ(segments_to_lines(unterminated), expected_text + "GS|X");
    EXPECT_EQ(lines_to_segments(segments_to_lines(unterminated), '!'), unterminated);

    EXPECT_EQ(segments_to_lines(""), "");
    EXPECT_THROW(segments_to_lines("GS*HC~"), std::invalid_argument);
}

TEST(X12Assertion, ListsEveryProblem) {
    EXPECT_TRUE(IsWellFormedX12(join(good_5010_lines())));

    Lines lines = good_5010_lines();
    lines[kSe1] = "SE*11*0001";
    lines[kGe] = "GE*2*78";
    ::testing::AssertionResult result = IsWellFormedX12(join(lines));
    ASSERT_FALSE(result);
    EXPECT_STREQ(result.message(),
                 "X12 output has 2 problem(s):"
                 "\n  segment 14 (SE): SE01 is 11 but the transaction set has 12 segments from ST to SE"
                 "\n  segment 21 (GE): GE02 \"78\" does not match GS06 \"77\"");
}

}  // namespace
}  // namespace x12check
