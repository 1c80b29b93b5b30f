// Tests of the X12 checker: well-formed interchanges pass, and each envelope, count, HL,
// delimiter and element type fault in an otherwise good interchange is reported on its own.
#include "tests/support/x12_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A test name from a case's readable name: other characters than letters and digits become "_".
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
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
        FaultCase{"SE02", [](Lines& l) { l[kSe1] = "SE*12*0009"; }, "SE02 \"0009\" does not match ST02 \"0001\"", 1},
        FaultCase{"SE01 not a number", [](Lines& l) { l[kSe1] = "SE*X2*0001"; }, "SE01 \"X2\" is not a count", 1},
        FaultCase{"GE01", [](Lines& l) { l[kGe] = "GE*1*77"; }, "GE01 is 1 but the group has 2 transaction sets", 1},
        FaultCase{"GE02", [](Lines& l) { l[kGe] = "GE*2*78"; }, "GE02 \"78\" does not match GS06 \"77\"", 1},
        FaultCase{"IEA01", [](Lines& l) { l[kIea] = "IEA*2*000000123"; },
                  "IEA01 is 2 but the interchange has 1 functional groups", 1},
        FaultCase{"IEA02", [](Lines& l) { l[kIea] = "IEA*1*000000124"; },
                  "IEA02 \"000000124\" does not match ISA13 \"000000123\"", 1},
        FaultCase{"ISA of 105 characters", [](Lines& l) { l[kIsa].erase(kIsa06End - 1, 1); },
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
        FaultCase{"IEA missing", [](Lines& l) { l.pop_back(); }, "the data ends inside an interchange", 1}),
    case_name<FaultCase>);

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
    EXPECT_EQ(problems[0], "segment 1 (ISA): declares the same character \"*\" for two delimiters");
}

// A 5010 interchange followed by a 4010 one: ISA11 of the second is "U", not a separator.
Lines interchange_4010(std::string_view control) {
    Lines lines = good_5010_lines();
    lines[kIsa] = isa("U", "00401", control);
    lines[kNm1Submitter] = "NM1*41*2*ACME^BILLING*****46*S123";  // "^" is data under 4010
    for (size_t st : {size_t{2}, kSt2}) lines[st] = lines[st].substr(0, lines[st].rfind('*'));  // no ST03
    lines[1] = "GS*HC*SUBMITTER01*RECEIVER01*20230115*1200*77*X*004010X098A1";
    lines[kIea] = "IEA*1*" + std::string(control);
    return lines;
}

TEST(X12CheckerDelimiters, ReadsEachInterchangeWithItsOwnIsa) {
    std::string first = join(good_5010_lines());
    std::string same_delimiters = first + join(interchange_4010("000000124"));
    EXPECT_EQ(check_x12(same_delimiters), std::vector<std::string>{});

    // The second interchange declares other separators and another terminator.
    std::string other = with_delimiters(interchange_4010("000000124"), '|', '\\', '!');
    std::string mixed = first + other;
    EXPECT_EQ(check_x12(mixed), std::vector<std::string>{});
    Lines all_lines = good_5010_lines();
    for (std::string line : interchange_4010("000000124")) {
        for (char& c : line) c = c == '*' ? '|' : c == ':' ? '\\' : c;
        all_lines.push_back(line);
    }
    EXPECT_EQ(segments_to_lines(mixed), join(all_lines, "\n"));

    // LF ends the segments of the first interchange only; in the second it is an error.
    std::string lf_first = with_delimiters(good_5010_lines(), '*', ':', '\n');
    EXPECT_EQ(check_x12(lf_first + join(interchange_4010("000000124"))), std::vector<std::string>{});
    std::string stray = join(interchange_4010("000000124"));
    stray.insert(stray.find("GS*"), "\n");
    std::vector<std::string> problems = check_x12(lf_first + stray);
    std::string expected =
        "LF at byte offset " + std::to_string(lf_first.size() + 106) + " (1 in all) is not a delimiter";
    EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end()) << problems_text(problems);

    // Faults of the second interchange are found at their own positions.
    Lines broken = interchange_4010("000000124");
    broken[kSe1] = "SE*11*0001";
    EXPECT_EQ(
        check_x12(first + with_delimiters(broken, '|', '\\', '!')),
        std::vector<std::string>{"segment 36 (SE): SE01 is 11 but the transaction set has 12 segments from ST to SE"});
    // The "^" of the second interchange is data; in the first it stays the repetition separator.
    Lines caret = good_5010_lines();
    caret[kNm1Submitter] = "NM1*41*2*ACME^BILLING*****46*S123";
    EXPECT_EQ(check_x12(join(caret) + join(interchange_4010("000000124"))),
              std::vector<std::string>{"segment 5 (NM1): element 3 holds the repetition separator \"^\""});
}

// Each case puts one segment in place of a line of the good interchange; an empty
// expected problem means the interchange stays well formed.
struct TypeCase {
    const char* name;
    size_t line;
    const char* segment;
    const char* expected_problem;
    size_t expected_count;
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

class X12CheckerTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(X12CheckerTypes, ChecksTheElementType) {
    const TypeCase& c = GetParam();
    Lines lines = good_5010_lines();
    lines[c.line] = c.segment;
    std::vector<std::string> problems = check_x12(join(lines));
    ASSERT_EQ(problems.size(), c.expected_count) << problems_text(problems);
    if (c.expected_count == 0) return;
    bool found = false;
    for (const std::string& p : problems) found = found || p.find(c.expected_problem) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.expected_problem << "\" among:" << problems_text(problems);
}

// Line positions in good_5010_lines() a typed segment can take without changing counts.
constexpr size_t kGs = 1, kSt1 = 2, kClm = 9, kHi = 10, kLx = 11, kSv1 = 12;

INSTANTIATE_TEST_SUITE_P(
    Types, X12CheckerTypes,
    ::testing::Values(
        // Decimals (R).
        TypeCase{"decimal negative", kHi, "AMT*D*-12.5", "", 0},
        TypeCase{"decimal without integer part", kHi, "AMT*D*.5", "", 0},
        TypeCase{"decimal with letters", kClm, "CLM*PAT1*12A***11:B:1*Y*A*Y*Y",
                 "segment 10 (CLM): CLM02 \"12A\" is not a decimal number", 1},
        TypeCase{"decimal with two points", kHi, "CAS*CO*45*1.2.3", "CAS03 \"1.2.3\" is not a decimal number", 1},
        TypeCase{"decimal with a minus inside", kSv1, "SV1*HC:99213*125.5*UN*1-2***1",
                 "SV104 \"1-2\" is not a decimal number", 1},
        TypeCase{"decimal without a digit", kHi, "QTY*PT*-.", "QTY02 \"-.\" is not a decimal number", 1},
        TypeCase{"decimal with a plus", kHi, "SVD*PAYER1*+10*HC:99213**1", "SVD02 \"+10\" is not a decimal number", 1},
        // Whole numbers (N0).
        TypeCase{"count", kLx, "LX*12", "", 0},
        TypeCase{"count with a sign", kLx, "LX*-1", "LX01 \"-1\" is not a whole number of digits only", 1},
        TypeCase{"count with a point", kLx, "LX*1.0", "LX01 \"1.0\" is not a whole number of digits only", 1},
        // DTP03 by the format in DTP02.
        TypeCase{"D8 leap day", kHi, "DTP*472*D8*20240229", "", 0},
        TypeCase{"D8 leap day of a century not divisible by 400", kHi, "DTP*472*D8*21000229",
                 "DTP03 \"21000229\" is not a calendar date CCYYMMDD", 1},
        TypeCase{"D8 leap day of 2000", kHi, "DTP*472*D8*20000229", "", 0},
        TypeCase{"D8 February 29 outside a leap year", kHi, "DTP*472*D8*20230229",
                 "DTP03 \"20230229\" is not a calendar date CCYYMMDD", 1},
        TypeCase{"D8 day 31 of a 30-day month", kHi, "DTP*472*D8*20230431", "is not a calendar date", 1},
        TypeCase{"D8 month 13", kHi, "DTP*472*D8*20231301", "is not a calendar date", 1},
        TypeCase{"D8 day 00", kHi, "DTP*472*D8*20230100", "is not a calendar date", 1},
        TypeCase{"D8 of seven digits", kHi, "DTP*472*D8*2023011", "is not a calendar date", 1},
        TypeCase{"RD8", kHi, "DTP*472*RD8*20230101-20230105", "", 0},
        TypeCase{"RD8 of one day", kHi, "DTP*472*RD8*20230101-20230101", "", 0},
        TypeCase{"RD8 from after through", kHi, "DTP*472*RD8*20230105-20230101",
                 "DTP03 \"20230105-20230101\" is not a range CCYYMMDD-CCYYMMDD of calendar dates, the first not "
                 "after the second",
                 1},
        TypeCase{"RD8 with an invalid date", kHi, "DTP*472*RD8*20230101-20230132", "is not a range", 1},
        TypeCase{"RD8 of one date", kHi, "DTP*472*RD8*20230101", "is not a range", 1},
        TypeCase{"DT", kHi, "DTP*096*DT*202301152359", "", 0},
        TypeCase{"DT with hour 24", kHi, "DTP*096*DT*202301152400",
                 "DTP03 \"202301152400\" is not a calendar date and time CCYYMMDDHHMM", 1},
        TypeCase{"TM with seconds", kHi, "DTP*096*TM*235959", "", 0},
        TypeCase{"TM minute 60", kHi, "DTP*096*TM*1260", "is not a time HHMM", 1},
        TypeCase{"RD6", kHi, "DTP*472*RD6*230101-230131", "", 0},
        TypeCase{"RD6 reversed", kHi, "DTP*472*RD6*230131-230101", "is not a range YYMMDD-YYMMDD", 1},
        TypeCase{"unknown date format", kHi, "DTP*472*XX*20230101",
                 "DTP03 \"20230101\" has no date format: the qualifier \"XX\" is not D8, RD8, DT, TM, D6 or RD6", 1},
        TypeCase{"DMG02", kHi, "DMG*D8*19800101*F", "", 0},
        TypeCase{"DMG02 not a date", kHi, "DMG*D8*19800230*F", "DMG02 \"19800230\" is not a calendar date", 1},
        // HI composites: date by its format, amount and quantity decimals.
        TypeCase{"HI value, occurrence and span", kHi,
                 "HI*BE:01:::123.45*BH:11:D8:20230105*BI:70:RD8:20230101-20230105", "", 0},
        TypeCase{"HI amount", kHi, "HI*BE:01:::12A", "HI01-5 \"12A\" is not a decimal number", 1},
        TypeCase{"HI date", kHi, "HI*BE:01:::1*BH:11:D8:20231301",
                 "HI02-4 \"20231301\" is not a calendar date CCYYMMDD", 1},
        // The header of the transaction set and the envelope.
        TypeCase{"BHT time with seconds", kBht, "BHT*0019*00*BATCH1*20230115*120030*CH", "", 0},
        TypeCase{"BHT03 empty", kBht, "BHT*0019*00**20230115*1200*CH", "segment 4 (BHT): BHT03 is empty", 1},
        TypeCase{"BHT04", kBht, "BHT*0019*00*BATCH1*20231315*1200*CH",
                 "BHT04 \"20231315\" is not a calendar date CCYYMMDD", 1},
        TypeCase{"BHT05", kBht, "BHT*0019*00*BATCH1*20230115*2400*CH",
                 "BHT05 \"2400\" is not a time HHMM (0000-2359, optional seconds)", 1},
        TypeCase{"GS02 with a leading blank", kGs, "GS*HC* SUBMITTER01*RECEIVER01*20230115*1200*77*X*005010X222A1",
                 "segment 2 (GS): GS02 \" SUBMITTER01\" has leading or trailing blanks", 1},
        TypeCase{"GS04", kGs, "GS*HC*SUBMITTER01*RECEIVER01*20230132*1200*77*X*005010X222A1",
                 "GS04 \"20230132\" is not a calendar date CCYYMMDD", 1},
        TypeCase{"GS05", kGs, "GS*HC*SUBMITTER01*RECEIVER01*20230115*12:0*77*X*005010X222A1",
                 "GS05 \"12:0\" is not a time", 1},
        TypeCase{"GS06 not digits (GE02 no longer matches)", kGs,
                 "GS*HC*SUBMITTER01*RECEIVER01*20230115*1200*7A*X*005010X222A1",
                 "GS06 \"7A\" is not a whole number of digits only", 2},
        TypeCase{"GS08 with a hyphen (ST03 of both sets differ)", kGs,
                 "GS*HC*SUBMITTER01*RECEIVER01*20230115*1200*77*X*005010X-222A1",
                 "GS08 \"005010X-222A1\" holds characters other than letters and digits", 3},
        TypeCase{"ST03 other than GS08", kSt1, "ST*837*0001*005010X223A2",
                 "segment 3 (ST): ST03 \"005010X223A2\" differs from GS08 \"005010X222A1\"", 1},
        TypeCase{"IEA02 not nine digits and not ISA13", kIea, "IEA*1*00000012A",
                 "IEA02 \"00000012A\" is not nine digits", 2},
        // Segments without data and elements of blanks.
        TypeCase{"segment of its ID only", kHi, "SBR", "segment 11 (SBR): has no data element", 1},
        TypeCase{"segment of blank elements", kHi, "SV3*  *", "segment 11 (SV3): has no data element", 2},
        TypeCase{"element of blanks", kHi, "NM1*85*2*   *****XX*1234567893",
                 "segment 11 (NM1): NM103 \"   \" is only blanks", 1}),
    case_name<TypeCase>);

TEST(X12CheckerIsaTypes, ChecksTheIsaDateTimeAndControlNumber) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* expected_problem;
        size_t expected_count;
    };
    const Case cases[] = {
        {"ISA09 not a date", "*230115*", "*230229*", "segment 1 (ISA): ISA09 \"230229\" is not a calendar date YYMMDD",
         1},
        {"ISA10 not a time", "*1200*", "*2460*", "segment 1 (ISA): ISA10 \"2460\" is not a time HHMM (0000-2359)", 1},
        // IEA02 then no longer matches ISA13.
        {"ISA13 not digits", "*000000123*", "*0000001X3*", "segment 1 (ISA): ISA13 \"0000001X3\" is not nine digits",
         2},
    };
    for (const Case& c : cases) {
        Lines lines = good_5010_lines();
        lines[kIsa].replace(lines[kIsa].find(c.from), std::string_view(c.from).size(), c.to);
        std::vector<std::string> problems = check_x12(join(lines));
        ASSERT_EQ(problems.size(), c.expected_count) << c.name << problems_text(problems);
        EXPECT_EQ(problems[0], c.expected_problem) << c.name << problems_text(problems);
    }
}

TEST(X12CheckerEnvelope, GroupControlNumbersDifferWithinAnInterchange) {
    Lines group = {"GS*HC*A*B*20230115*1200*5*X*005010X222A1", "GE*0*5"};
    Lines lines = {isa("^", "00501", "000000001")};
    lines.insert(lines.end(), group.begin(), group.end());
    lines.insert(lines.end(), group.begin(), group.end());
    lines.push_back("IEA*2*000000001");
    EXPECT_EQ(check_x12(join(lines)),
              std::vector<std::string>{
                  "segment 4 (GS): GS06 \"5\" repeats the control number of an earlier group of this interchange"});
    lines[3] = "GS*HC*A*B*20230115*1200*6*X*005010X222A1";
    lines[4] = "GE*0*6";
    EXPECT_EQ(check_x12(join(lines)), std::vector<std::string>{});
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
