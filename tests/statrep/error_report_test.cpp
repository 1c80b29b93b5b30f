// The error report file ANSI277.ERR: entry layout, several entries, closing and re-creating,
// and a file that cannot be created.
#include <gtest/gtest.h>

#include <filesystem>

#include "statrep/errors/run_errors.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Exists;
using statrep_test::ReadFile;
using statrep_test::TempDir;

TEST(ErrorReport, EntryLayout) {
    TempDir dir;
    RunErrors errors(dir.file("ANSI277.ERR"));
    EXPECT_FALSE(Exists(dir.file("ANSI277.ERR")));
    // A single functional group and no loop level: one "Segment Number:" line, no level line.
    errors.WriteErrorEntry(5, 5, 1, "", "Expected HL or TRN Segment");
    // The example of a missing NM1 in the second functional group, with a detail line.
    errors.WriteErrorEntry(57, 12, 2, "2000B", "Expected NM1 2100B", "detail text");
    EXPECT_TRUE(errors.ErrorReportOpen());
    EXPECT_EQ(ReadFile(dir.file("ANSI277.ERR")),
              "\r\nSegment Number: 5\r\n\r\nExpected HL or TRN Segment\r\n"
              "\r\nSegment Number: 57\r\nSegment Number: 12 in Functional Group (GS-GE) 2\r\n"
              "Current Loop Level: 2000B\r\n\r\nExpected NM1 2100B\r\ndetail text\r\n");
    EXPECT_EQ(errors.ExitCode(), kExitSuccess);
    EXPECT_EQ(errors.GetLastMessage(), "");
}

TEST(ErrorReport, AnEntryAfterACloseStartsTheFileAnew) {
    TempDir dir;
    RunErrors errors(dir.file("ANSI277.ERR"));
    errors.WriteErrorEntry(1, 1, 1, "2000A", "first");
    errors.CloseErrorReport();
    EXPECT_FALSE(errors.ErrorReportOpen());
    errors.WriteErrorEntry(9, 3, 1, "2200D", "second");
    EXPECT_EQ(ReadFile(dir.file("ANSI277.ERR")), "\r\nSegment Number: 9\r\nCurrent Loop Level: 2200D\r\n\r\nsecond\r\n");
}

TEST(ErrorReport, FileThatCannotBeCreated) {
    TempDir dir;
    RunErrors errors(dir.file("missing/ANSI277.ERR"));
    errors.WriteErrorEntry(1, 1, 1, "", "lost");
    EXPECT_EQ(errors.ExitCode(), kExitErrorReport);
    EXPECT_EQ(errors.GetLastMessage(), "Cannot Open Error Report File ANSI277.ERR");
    EXPECT_FALSE(errors.ErrorReportOpen());
    // The next entry tries again.
    std::filesystem::create_directory(dir.file("missing"));
    errors.WriteErrorEntry(2, 2, 1, "", "kept");
    EXPECT_EQ(ReadFile(dir.file("missing/ANSI277.ERR")), "\r\nSegment Number: 2\r\n\r\nkept\r\n");
}

}  // namespace
}  // namespace statrep
