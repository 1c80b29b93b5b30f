// TrimmedView: blanks and control characters leave both ends, whatever their number and
// mix; long runs of blanks at the end (fixed-width fields) are taken several at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statrep/text/string_utilities.h"

namespace statrep {
namespace {

TEST(TrimmedView, BothEndsWhateverTheRunOfBlanks) {
    struct Case {
        std::string text;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"", ""},
        {" ", ""},
        {std::string(40, ' '), ""},
        {"A", "A"},
        {" \t\r\nA B\x01 ", "A B"},
        {"X" + std::string(8, ' ') + "Y", "X" + std::string(8, ' ') + "Y"},
        {"CODE" + std::string(7, ' ') + "\t" + std::string(16, ' '), "CODE"},
        {"CODE" + std::string(3, ' ') + std::string(1, '\0') + std::string(8, ' '), "CODE"},
        {std::string(9, ' ') + "MIDDLE" + std::string(9, ' '), "MIDDLE"},
        {"\xe9t\xe9" + std::string(24, ' '), "\xe9t\xe9"},
    };
    // Descriptions padded to every length around a multiple of eight.
    for (size_t blanks = 0; blanks <= 25; ++blanks) {
        cases.push_back({"DESCRIPTION OF A CODE" + std::string(blanks, ' '), "DESCRIPTION OF A CODE"});
        cases.push_back({"AB" + std::string(blanks, ' ') + "C" + std::string(blanks, ' '), "AB" + std::string(blanks, ' ') + "C"});
    }
    for (const Case& c : cases) EXPECT_EQ(TrimmedView(c.text), c.expected) << "'" << c.text << "'";
}

}  // namespace
}  // namespace statrep
