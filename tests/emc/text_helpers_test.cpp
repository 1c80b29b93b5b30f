// Tests of the text and number helpers: the COBOL signed-number conversion, the trims,
// bounded copies, zero skipping and identifier qualifier classes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "emc/text_helpers.h"

namespace {

using namespace std::string_view_literals;

struct NumberCase {
    std::string_view text;
    int decimals;
    const char* expected;
};

class SignedNumberToDecimal : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SignedNumberToDecimal, Converts) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(emc::signed_number_to_decimal(c.text, c.decimals), c.expected)
        << '"' << c.text << "\" with " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignedNumberToDecimal,
    ::testing::Values(
        // Implied decimals, leading zeros and trailing fraction zeros.
        NumberCase{"123", 2, "1.23"}, NumberCase{"120", 2, "1.2"}, NumberCase{"050", 2, ".5"},
        NumberCase{"100", 2, "1"}, NumberCase{"0001200", 2, "12"}, NumberCase{"123", 0, "123"},
        NumberCase{"12345", 3, "12.345"}, NumberCase{"0001500", 3, "1.5"},
        // Zeros in every form are "0".
        NumberCase{"000", 2, "0"}, NumberCase{"0", 0, "0"}, NumberCase{"00000000", 3, "0"},
        NumberCase{"}", 2, "0"}, NumberCase{"000}", 2, "0"}, NumberCase{"{", 0, "0"},
        NumberCase{"  ", 2, "0"},
        // Blanks are zeros; texts shorter than their decimals.
        NumberCase{"  5", 2, ".05"}, NumberCase{"5", 2, ".05"}, NumberCase{"5", 3, ".005"},
        NumberCase{"12", 3, ".012"},
        // Overpunched signs, last or first character, either case.
        NumberCase{"12}", 2, "-1.2"}, NumberCase{"12J", 2, "-1.21"}, NumberCase{"12R", 2, "-1.29"},
        NumberCase{"12j", 2, "-1.21"}, NumberCase{"12A", 2, "1.21"}, NumberCase{"12I", 2, "1.29"},
        NumberCase{"12{", 2, "1.2"}, NumberCase{"J23", 2, "-1.23"}, NumberCase{"R", 2, "-.09"},
        NumberCase{"0000000000012}", 2, "-1.2"}, NumberCase{"1{", 1, "1"},
        // Empty stays empty.
        NumberCase{"", 2, ""}, NumberCase{"", 0, ""},
        // Blanks inside are zeros too.
        NumberCase{"1 2", 2, "1.02"},
        // Anything but digits, blanks and one punched sign at either end is no number: a
        // sign that is not punched, a point, a letter inside, a second punched sign.
        NumberCase{"-123", 2, ""}, NumberCase{"-5", 0, ""}, NumberCase{"123-", 2, ""}, NumberCase{"-0", 2, ""},
        NumberCase{"+12", 2, ""}, NumberCase{"180.50", 2, ""}, NumberCase{".5", 0, ""}, NumberCase{"1X3", 2, ""},
        NumberCase{"14X5", 2, ""}, NumberCase{"0X0", 1, ""}, NumberCase{"A2B", 2, ""}, NumberCase{"12}}", 2, ""},
        NumberCase{"1\t2", 0, ""}));

TEST(Trims, RemoveTheirOwnKindOfBlank) {
    struct Case {
        std::string_view (*trim)(std::string_view);
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {emc::trim_trailing_spaces, "AB\t "sv, "AB\t"sv},
        {emc::trim_trailing_spaces, "  AB  "sv, "  AB"sv},
        {emc::trim_trailing_spaces, "AB\xC9"sv, "AB\xC9"sv},
        {emc::trim_trailing_blanks, "AB\t "sv, "AB"sv},
        {emc::trim_trailing_blanks, "AB\x01\r\n"sv, "AB"sv},
        {emc::trim_trailing_blanks, "AB\xC9\xFF"sv, "AB"sv},  // bytes above 127 count as blanks
        {emc::trim_trailing_blanks, "AB\x7F"sv, "AB\x7F"sv},
        {emc::trim_trailing_blanks, "A B"sv, "A B"sv},
        {emc::trim_leading_blanks, "  \tAB"sv, "AB"sv},
        {emc::trim_leading_blanks, "\xA0" "AB "sv, "AB "sv},
        {emc::trim_leading_blanks, "\0AB"sv, "AB"sv},
        {emc::trim_both_ends, " \x01" "AB\x7F \n"sv, "AB\x7F"sv},
        {emc::trim_both_ends, " \t\xC9 "sv, ""sv},
        {emc::trim_both_ends, ""sv, ""sv},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.trim(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(CopyAtMost, StopsAtNOrAtTheEndOfTheSource) {
    EXPECT_EQ(emc::copy_at_most("ABCDEF", 3), "ABC");
    EXPECT_EQ(emc::copy_at_most("AB", 3), "AB");
    EXPECT_EQ(emc::copy_at_most("ABC", 0), "");
    EXPECT_EQ(emc::copy_at_most("AB\0CD"sv, 4), "AB");
    EXPECT_EQ(emc::cut_and_trim("  ABC  ", 4), "AB");
    EXPECT_EQ(emc::cut_and_trim(" ABC\t", 30), "ABC");
    EXPECT_EQ(emc::cut_and_trim("ABCDEF", 35).size(), 6u);
}

TEST(SkipLeadingZeros, WithAndWithoutKeepingOne) {
    struct Case {
        std::string_view text;
        std::string_view skipped;
        std::string_view keeping_one;
    };
    const Case cases[] = {
        {"0000", "", "0"}, {"000", "", "0"}, {"0012", "12", "12"}, {"1200", "1200", "1200"},
        {"0", "", "0"},    {"", "", ""},     {"00 1", " 1", " 1"}, {"0A", "A", "A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(emc::skip_leading_zeros(c.text), c.skipped) << c.text;
        EXPECT_EQ(emc::skip_leading_zeros_keeping_one(c.text), c.keeping_one) << c.text;
    }
}

TEST(IdentifierQualifierClass, PrimaryQualifiersAreClassOne) {
    EXPECT_EQ(emc::identifier_qualifier_class(""), 0);
    for (std::string_view q : {"24", "34", "XX"}) EXPECT_EQ(emc::identifier_qualifier_class(q), 1) << q;
    for (std::string_view q : {"EI", "SY", "1B", "G2", "xx", "X", "XXX", "24 "})
        EXPECT_EQ(emc::identifier_qualifier_class(q), 2) << q;
}

}  // namespace
