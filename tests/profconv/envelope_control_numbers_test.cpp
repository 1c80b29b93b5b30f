// The generated interchange control number (ISA13) and the group control number (GS06):
// both must stay within nine digits whatever the clock, counters or AA0 field 38 hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "x12out/clock.h"
#include "x12out/envelope_writers.h"

namespace profconv_test {
namespace {

std::string interchange_number(int year, int month, int day, int hour, int minute, unsigned long counter) {
    x12out::FixedClock clock(year, month, day, hour, minute);
    char text[10];
    x12out::generated_interchange_control_number(clock.now(), counter, text);
    return text;
}

TEST(InterchangeControlNumber, DayMinuteAndCounterGroups) {
    struct Case {
        int month, day, hour, minute;
        unsigned long counter;
        const char* expected;
    };
    const Case cases[] = {
        {2, 3, 17, 5, 0, "533025000"},   // day 33 + 500 (minute 1025), minute 1025 % 1000, first ISA
        {2, 3, 17, 5, 1, "533025001"},   // the second interchange of the run, same minute
        {2, 3, 9, 30, 0, "033570000"},   // minute 570: no 500 added
        {1, 1, 16, 39, 0, "000999000"},  // minute 999, the last one below the boundary
        {1, 1, 16, 40, 0, "500000000"},  // minute 1000
        {12, 31, 23, 59, 7, "864439007"},
        {2, 3, 17, 5, 1234, "533025234"},  // the counter enters with its last three digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(interchange_number(2026, c.month, c.day, c.hour, c.minute, c.counter), c.expected)
            << c.month << "/" << c.day << " " << c.hour << ":" << c.minute << " #" << c.counter;
    }
    // 31 December of a leap year is day 365: 865, still three digits.
    EXPECT_EQ(interchange_number(2024, 12, 31, 23, 59, 999), "865439999");
}

// GS06 of successive groups for a sequence of AA0 field 38 values.
std::vector<std::string> group_numbers(const std::vector<std::string>& references) {
    x12out::EnvelopeCounters envelope;
    std::vector<std::string> numbers;
    for (const std::string& reference : references) {
        x12out::next_group_control_number(envelope, reference);
        numbers.emplace_back(envelope.group_control_number.view());
    }
    return numbers;
}

TEST(GroupControlNumber, ReferenceFollowedByItsSequence) {
    EXPECT_EQ(group_numbers({"12", "12"}), (std::vector<std::string>{"12001", "12002"}));
    EXPECT_EQ(group_numbers({"000047", "000047"}), (std::vector<std::string>{"47001", "47002"}));
    // A new reference restarts the sequence; returning to an earlier one restarts it too.
    EXPECT_EQ(group_numbers({"12", "47", "12"}), (std::vector<std::string>{"12001", "47001", "12001"}));
}

TEST(GroupControlNumber, WithoutUsableReferenceThePlainSequenceIsUsed) {
    // Blank, zero, negative and non-numeric references count the plain sequence on, so no
    // two groups of an interchange share a number.
    EXPECT_EQ(group_numbers({"", ""}), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(group_numbers({"0", "000000"}), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(group_numbers({"12", "-12", "ABC", "12"}), (std::vector<std::string>{"12001", "2", "3", "12004"}));
}

TEST(GroupControlNumber, StaysWithinNineDigits) {
    // Only the six characters BHT03 carries count.
    EXPECT_EQ(group_numbers({"1234567", "1234568"}), (std::vector<std::string>{"123456001", "123456002"}));
    EXPECT_EQ(group_numbers({"999999"}), (std::vector<std::string>{"999999001"}));
    // The sequence wraps after 999.
    std::vector<std::string> references(1001, "12");
    std::vector<std::string> numbers = group_numbers(references);
    EXPECT_EQ(numbers[998], "12999");
    EXPECT_EQ(numbers[999], "12001");
    EXPECT_EQ(numbers[1000], "12002");
}

}  // namespace
}  // namespace profconv_test
