// Tests of the inline texts that table items and field values are held in: cutting to the
// capacity, assigning a part of the text itself, and positional reads past the end.
#include <gtest/gtest.h>

#include <string>

#include "emc/bounded_text.h"
#include "emc/field_value.h"
#include "emc/text_helpers.h"

namespace {

TEST(BoundedText, CutsToItsCapacity) {
    emc::BoundedText<3> qualifier("PXCX");
    EXPECT_EQ(qualifier.view(), "PXC");
    EXPECT_STREQ(qualifier.c_str(), "PXC");
    qualifier = "";
    EXPECT_TRUE(qualifier.empty());
    EXPECT_STREQ(qualifier.c_str(), "");
}

// Trimming in place hands the text a view of its own characters.
TEST(BoundedText, TakesAPartOfItselfAsItsNewValue) {
    emc::BoundedText<8> text("  EI1B  ");
    text = emc::trim_both_ends(text.view());
    EXPECT_EQ(text.view(), "EI1B");
    text = text.view().substr(2);
    EXPECT_EQ(text.view(), "1B");
    text = text.view();
    EXPECT_EQ(text.view(), "1B");
}

TEST(FieldValue, TakesAPartOfItselfAsItsNewValue) {
    emc::FieldValue value;
    value.assign("   ABC DEF   ");
    value.assign(emc::trim_both_ends(value.view()));
    EXPECT_EQ(value.view(), "ABC DEF");
    EXPECT_STREQ(value.c_str(), "ABC DEF");
}

TEST(FieldValue, PositionalReadsPastTheEndAreEmpty) {
    emc::FieldValue value;
    value.assign("ABCDEF");
    EXPECT_EQ(value.at(0), 'A');
    EXPECT_EQ(value.at(5), 'F');
    EXPECT_EQ(value.at(6), '\0');
    const size_t far_beyond = std::stoul("5000");  // not a constant: the compiler must not fold it
    EXPECT_EQ(value.at(far_beyond), '\0');
    EXPECT_EQ(value.slice(4, 10), "EF");
    EXPECT_EQ(value.slice(6, 1), "");
    EXPECT_EQ(value.slice(100, 1), "");
    value.assign(std::string(2000, 'x'));  // longer than a stored record: cut to it
    EXPECT_EQ(value.size(), emc::kRowWidth);
}

}  // namespace
