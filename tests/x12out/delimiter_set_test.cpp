// Tests of the delimiter overrides read from columns 445-452 of the first record.
#include <gtest/gtest.h>

#include <string>

#include "x12out/delimiter_set.h"

namespace {

using x12out::DelimiterSet;
using x12out::delimiters_from_first_record;

// A first record with the four two-byte override items at columns 445-452.
std::string first_record(std::string element, std::string repetition, std::string component,
                         std::string terminator) {
    std::string record = "AA0" + std::string(441, ' ');
    return record + element + repetition + component + terminator + "  END";
}

struct OverrideCase {
    const char* name;
    std::string record;
    DelimiterSet expected;
};

class DelimiterOverrides : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(DelimiterOverrides, Apply) {
    const OverrideCase& c = GetParam();
    DelimiterSet set = delimiters_from_first_record(c.record);
    EXPECT_EQ(set.element, c.expected.element);
    EXPECT_EQ(set.repetition, c.expected.repetition);
    EXPECT_EQ(set.component, c.expected.component);
    EXPECT_EQ(set.terminator, c.expected.terminator);
}

const std::string kBlank = "  ";

INSTANTIATE_TEST_SUITE_P(
    Cases, DelimiterOverrides,
    ::testing::Values(
        OverrideCase{"AllBlank", first_record(kBlank, kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"CharacterAndBlank", first_record("| ", kBlank, kBlank, kBlank), {'|', '^', '>', '~'}},
        OverrideCase{"CharacterAndNul", first_record(std::string("|\0", 2), kBlank, kBlank, kBlank),
                     {'|', '^', '>', '~'}},
        OverrideCase{"AllFour", first_record("| ", "! ", ": ", "\\ "), {'|', '!', ':', '\\'}},
        OverrideCase{"DecimalCodeLineFeed", first_record(kBlank, kBlank, kBlank, "10"), {'*', '^', '>', '\n'}},
        OverrideCase{"DecimalCodeBell", first_record(kBlank, kBlank, "07", kBlank), {'*', '^', '\a', '~'}},
        OverrideCase{"HighByte", first_record(kBlank, "\xC9 ", kBlank, kBlank), {'*', '\xC9', '>', '~'}},
        OverrideCase{"NulFirst", first_record(std::string("\0|", 2), kBlank, kBlank, kBlank),
                     {'*', '^', '>', '~'}},
        OverrideCase{"CodeZero", first_record("00", kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"CodeOfASpace", first_record("32", kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"Letter", first_record("A ", "z ", kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"Digit", first_record("5 ", kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"CodeOfALetter", first_record("65", kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"CodeOfADigit", first_record("48", kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"NegativeCode", first_record("-1", kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"DuplicateOfADefault", first_record("~ ", kBlank, kBlank, kBlank), {'*', '^', '>', '~'}},
        OverrideCase{"DuplicateOfAnOverride", first_record("| ", kBlank, "| ", kBlank), {'|', '^', '>', '~'}},
        // Overrides are judged against the final set, not the defaults they replace.
        OverrideCase{"CollidesWithADefaultThatStays", first_record(kBlank, kBlank, "* ", "> "), {'*', '^', '>', '~'}},
        OverrideCase{"TakesTheCharacterAnotherOverrideFrees", first_record(kBlank, "> ", ": ", kBlank),
                     {'*', '>', ':', '~'}},
        OverrideCase{"SwapOfTwoDelimiters", first_record("> ", kBlank, "* ", kBlank), {'>', '^', '*', '~'}},
        // The repetition override collides with the component default, and its refusal
        // brings back the "^" that the element override asked for.
        OverrideCase{"RefusalCascades", first_record("^ ", "> ", kBlank, kBlank), {'*', '^', '>', '~'}},
        // The element override takes the "~" that the terminator override frees; the later
        // component override of the same "~" gives way.
        OverrideCase{"EarlierOverrideOfAFreedCharacterWins", first_record("~ ", kBlank, "~ ", "! "),
                     {'~', '^', '>', '!'}},
        // "." and "-" are written inside amounts and date ranges.
        OverrideCase{"DecimalPointAndHyphen", first_record(". ", "- ", "46", "45"), {'*', '^', '>', '~'}},
        // Columns beyond the end of the first record count as blanks.
        OverrideCase{"RecordEndsInsideTheFirstItem", std::string("AA0") + std::string(441, ' ') + "|",
                     {'|', '^', '>', '~'}},
        OverrideCase{"RecordEndsBeforeTheItems", "AA0" + std::string(300, ' '), {'*', '^', '>', '~'}},
        OverrideCase{"EmptyRecord", "", {'*', '^', '>', '~'}}),
    [](const ::testing::TestParamInfo<OverrideCase>& info) { return std::string(info.param.name); });

}  // namespace
