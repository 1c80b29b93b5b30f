// The characters of input records read as blanks: delimiters and everything outside
// printable ASCII; printable ASCII, lower case included, is kept.
#include "emc/input_characters.h"

#include <gtest/gtest.h>

#include <string>

namespace emc {
namespace {

struct FilterCase {
    const char* name;
    std::string input;
    std::string expected;
};

TEST(InputCharacterFilterTest, ReadsNonPrintableCharactersAndDelimitersAsBlanks) {
    const InputCharacterFilter filter("*>~");
    const FilterCase cases[] = {
        {"printable text kept", "PO Box 12 (rear) #4 a-z@x.example", "PO Box 12 (rear) #4 a-z@x.example"},
        {"delimiters", "A*B>C~D^E", "A B C D^E"},
        {"bare CR, LF, tab", std::string("PO BOX\r305\n1\t2"), "PO BOX 305 1 2"},
        {"NUL and other controls", std::string("A\0B\x01" "C\x1F", 6), "A B C "},
        {"DEL and bytes from 0x80", "H\xC9RON\x7F\x80\xFF", "H RON   "},
    };
    for (const FilterCase& c : cases) {
        std::string text = c.input;
        filter.apply(text.data(), text.size());
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace emc
