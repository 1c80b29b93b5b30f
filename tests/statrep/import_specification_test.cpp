// Loading the import field specification ANSI277.IMP.
#include <gtest/gtest.h>

#include <sstream>

#include "statrep/import/import_specification.h"

namespace statrep {
namespace {

// An entry line: title in columns 1-49, loops in 50-69, paths from column 70.
std::string entry(const std::string& title, const std::string& loops, const std::string& paths) {
    // The title is padded to 49 characters, so the loops start at index 49, which is column 50,
    // and the paths at index 69, column 70. Because resize also shortens, a title over 49
    // characters would be cut instead of moving the columns.
    std::string line = title;
    line.resize(49, ' ');
    line += loops;
    line.resize(69, ' ');
    return line + paths;
}

TEST(ImportSpecification, EntriesCommentsAndIndexes) {
    // Comment, blank and commented-out entry lines yield nothing, which leaves four entries. Both
    // CRLF and LF line ends are mixed in.
    std::string text = "! comment line\r\n" + entry("Patient control number", "2200D", "REF02*EJ") + "\r\n" +
                       "\r\n" + entry("Second status code", "2200D", "1_STC01-2") + "\n" +
                       "!" + entry("", "2100A", "NM103") + "\n" +
                       entry("Names", "2100E,2100D", "NM103,NM104" + std::string(60, ' ') + "IGNORED") + "\n" +
                       "short line\n";
    std::istringstream in(text);
    ImportSpecification spec;
    ASSERT_TRUE(ParseImportSpecification(in, spec));
    ASSERT_EQ(spec.size(), 4u);
    // Columns keep their padding: 22 characters of title and 27 blanks make 49.
    EXPECT_EQ(spec[0].FieldTitle, std::string("Patient control number") + std::string(27, ' '));
    EXPECT_EQ(spec[0].LoopList, "2200D" + std::string(15, ' '));
    EXPECT_EQ(spec[0].PathList, "REF02*EJ");
    EXPECT_EQ(spec[0].StatusIndex, -1);
    // The digits before the underscore move into StatusIndex; without a prefix it is -1.
    EXPECT_EQ(spec[1].PathList, "STC01-2");
    EXPECT_EQ(spec[1].StatusIndex, 1);
    EXPECT_EQ(spec[2].LoopList, "2100E,2100D" + std::string(9, ' '));
    EXPECT_EQ(spec[2].PathList, "NM103,NM104" + std::string(39, ' '));  // up to column 119
    // A line that ends inside the title column is still an entry, unpadded and with empty lists.
    EXPECT_EQ(spec[3].FieldTitle, "short line");
    EXPECT_EQ(spec[3].LoopList, "");
    EXPECT_EQ(spec[3].PathList, "");
}

TEST(ImportSpecification, EmptyFileHasNoEntries) {
    std::istringstream in("");
    ImportSpecification spec;
    EXPECT_TRUE(ParseImportSpecification(in, spec));
    EXPECT_TRUE(spec.empty());
}

TEST(ImportSpecification, IndexThatIsNoIntegerFails) {
    for (const char* paths : {"x_STC01-2", "_STC01-2", "1.5_STC01"}) {
        std::istringstream in(entry("t", "2200D", paths) + "\n");
        ImportSpecification spec;
        EXPECT_FALSE(ParseImportSpecification(in, spec)) << paths;
    }
    // Blanks around the number are tolerated.
    std::istringstream in(entry("t", "2200D", " 2 _STC01") + "\n");
    ImportSpecification spec;
    ASSERT_TRUE(ParseImportSpecification(in, spec));
    EXPECT_EQ(spec[0].StatusIndex, 2);
}

}  // namespace
}  // namespace statrep
