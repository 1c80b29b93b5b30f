// The guide value: identifiers of each claim family and release, and the mode questions
// the writers ask of it.
#include <gtest/gtest.h>

#include "x12out/guide.h"

namespace {

using x12out::ClaimFamily;
using x12out::Guide;
using x12out::X12Release;

TEST(Guide, IdentifierOfEachFamilyAndRelease) {
    struct Case {
        ClaimFamily family;
        X12Release release;
        const char* identifier;
    };
    const Case cases[] = {
        {ClaimFamily::kProfessional, X12Release::k5010, "005010X222"},
        {ClaimFamily::kProfessional, X12Release::k4010, "004010X098"},
        {ClaimFamily::kDental, X12Release::k5010, "005010X224"},
        {ClaimFamily::kDental, X12Release::k4010, "004010X097"},
        {ClaimFamily::kInstitutional, X12Release::k5010, "005010X223"},
        {ClaimFamily::kInstitutional, X12Release::k4010, "004010X096"},
    };
    for (const Case& c : cases) EXPECT_EQ(Guide(c.family, c.release, "", "").identifier(), c.identifier);
}

TEST(Guide, AddendaModesOnlyUnder5010) {
    struct Case {
        X12Release release;
        const char* addenda;
        bool base, a1, other;
    };
    const Case cases[] = {
        {X12Release::k5010, "", true, false, false},
        {X12Release::k5010, "A1", false, true, false},
        {X12Release::k5010, "A2", false, false, true},
        {X12Release::k4010, "", false, false, false},
        {X12Release::k4010, "A1", false, false, false},
    };
    for (const Case& c : cases) {
        Guide guide(ClaimFamily::kProfessional, c.release, "D", c.addenda);
        SCOPED_TRACE(c.addenda);
        EXPECT_EQ(guide.is_base_5010(), c.base);
        EXPECT_EQ(guide.is_a1_5010(), c.a1);
        EXPECT_EQ(guide.is_other_addenda_5010(), c.other);
        EXPECT_EQ(guide.is_4010(), c.release == X12Release::k4010);
        EXPECT_EQ(guide.test_marker(), "D");
        EXPECT_EQ(guide.addenda_code(), c.addenda);
    }
}

TEST(Guide, AddendaCodeKeepsTwoCharacters) {
    EXPECT_EQ(Guide(ClaimFamily::kDental, X12Release::k5010, "", "A1XYZ").addenda_code(), "A1");
    EXPECT_TRUE(Guide(ClaimFamily::kDental, X12Release::k5010, "", "").is_dental());
}

// GS08 and ST03 are one text: the identifier and the addenda code, twelve characters at most.
TEST(Guide, VersionCodeJoinsIdentifierAndAddenda) {
    EXPECT_EQ(Guide(ClaimFamily::kProfessional, X12Release::k5010, "", "A1").version_code().view(), "005010X222A1");
    EXPECT_EQ(Guide(ClaimFamily::kInstitutional, X12Release::k5010, "D", "").version_code().view(), "005010X223");
    EXPECT_EQ(Guide(ClaimFamily::kDental, X12Release::k4010, "", "A2").version_code().view(), "004010X097A2");
}

TEST(Guide, VersionTextReadsTheRepetitionSeparatorAsABlank) {
    EXPECT_EQ(x12out::version_text("005010^A1", '^').view(), "005010 A1");
    EXPECT_EQ(x12out::version_text("005010 A1", '^').view(), "005010 A1");
    EXPECT_EQ(x12out::version_text("005010^", '^').view(), "005010");
    EXPECT_EQ(x12out::version_text("004010D", '^').view(), "004010D");
}

TEST(Guide, FromTheVersionText) {
    struct Case {
        const char* version;
        bool is_4010;
        const char* test_marker;
        const char* addenda;
    };
    const Case cases[] = {
        {"005010", false, "", ""},       {"005010A1", false, "", "A1"}, {"005010DA1", false, "D", "A1"},
        {"005010D", false, "D", ""},     {"004010", true, "", ""},      {"004010DA1", true, "D", "A1"},
        {"00501", true, "", ""},         {"", true, "", ""},            {"005010A1XYZ", false, "", "A1"},
        // Only letters and digits make an addenda code; it ends at anything else.
        {"005010A^1", false, "", "A"},   {"005010-A1", false, "", ""},  {"005010D*", false, "D", ""},
        {"005010 A1", false, "", ""},
    };
    for (const Case& c : cases) {
        Guide guide = x12out::guide_for_version(ClaimFamily::kInstitutional, c.version);
        EXPECT_EQ(guide.is_4010(), c.is_4010) << c.version;
        EXPECT_EQ(guide.test_marker(), c.test_marker) << c.version;
        EXPECT_EQ(guide.addenda_code(), c.addenda) << c.version;
        EXPECT_TRUE(guide.is_institutional()) << c.version;
    }
}

}  // namespace
