// Tests of the shared code normalisations: relationship codes by mode, whole-code list
// matching, and the secondary identifier qualifier test.
#include <gtest/gtest.h>

#include <string>

#include "emc/bounded_text.h"
#include "segments/code_lists.h"

namespace {

// Each row goes through both forms of the function, the one that returns the code and the one that
// rewrites a BoundedText in place, so the two must agree. Mode alone can change the answer: "05"
// without dental stays "05" under 4010 but becomes "G8" under 5010.
TEST(NormalizeRelationshipCode, ByDentalAnd4010Mode) {
    struct Case {
        const char* code;
        bool dental;
        bool mode_4010;
        const char* expected;
    };
    const Case cases[] = {
        {"17", true, false, "19"}, {"43", true, true, "19"},  {"10", true, true, "19"},
        {"23", true, true, "76"},  {"24", true, true, "76"},  {"24", true, false, "G8"},  // dental 76 under 5010
        {"18", true, false, "18"}, {"05", false, false, "G8"}, {"05", false, true, "05"},
        {"17", false, false, "G8"}, {"17", false, true, "17"}, {"01", false, false, "01"},
        {"53", false, false, "53"}, {"G8", false, false, "G8"}, {"1", false, false, "G8"},
        {"019", false, false, "G8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.dental ? " dental" : "") + (c.mode_4010 ? " 4010" : " 5010"));
        EXPECT_EQ(segments::normalize_relationship_code(c.code, c.dental, c.mode_4010), c.expected);
        // Three characters must fit here: if "019" were cut to "01", the last row would give "01"
        // instead of "G8".
        emc::BoundedText<3> in_place(c.code);
        segments::normalize_relationship_code(in_place, c.dental, c.mode_4010);
        EXPECT_EQ(in_place.view(), c.expected);
    }
}

TEST(ListHasCode, MatchesWholeCodesOnly) {
    // The bars at both ends let the first and last codes match in the same way as the middle ones.
    const char* list = "|EI|SY|ZZ|PXC|";
    struct Case {
        const char* code;
        bool found;
    };
    // A plain substring search would wrongly accept "PX", "EI|SY" and "|", which all occur in the
    // list text. Case counts as well, so "ei" is not found.
    const Case cases[] = {
        {"EI", true}, {"SY", true}, {"PXC", true}, {"I", false},  {"E", false}, {"PX", false},
        {"XC", false}, {"EI|SY", false}, {"|EI|", false}, {"|", false}, {"", false}, {"ei", false},
    };
    for (const Case& c : cases) EXPECT_EQ(segments::list_has_code(list, c.code), c.found) << c.code;
}

TEST(SecondaryIdQualifierTest, TrimsMapsLegacyQualifiersAndTestsTheList) {
    const char* list = "|EI|SY|ZZ|PXC|0B|1G|G2|LU|";
    struct Case {
        const char* qualifier;
        const char* list;
        bool in_list;
        const char* after;  // the qualifier as the test leaves it
    };
    // The mapping comes before the list test: "1B" is found because the list holds "G2", not "1B".
    // "1H" is rewritten to "G2" even though its list then refuses it, so the caller's qualifier
    // changes on a false result too.
    const Case cases[] = {
        {"1B", list, true, "G2"},     {"1A", list, true, "G2"},  {"1H", "|EI|", false, "G2"},
        {"1G", list, true, "1G"},     {" EI ", list, true, "EI"}, {"\tSY", list, true, "SY"},
        {"PXC", list, true, "PXC"},   {"X5", list, false, "X5"}, {"I", "|EI|SY|", false, "I"},
        {"EI|SY", "|EI|SY|", false, "EI|SY"}, {"", list, false, ""}, {"  ", list, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualifier);
        emc::BoundedText<8> qualifier(c.qualifier);
        EXPECT_EQ(segments::secondary_id_qualifier_test(qualifier, c.list), c.in_list);
        EXPECT_EQ(qualifier.view(), c.after);
    }
}

}  // namespace
