// Tests of the buffered line reader: lines across buffer refills, the push-back, over-long
// lines handed out in pieces and a last line without a line feed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "emc/claim_limits.h"
#include "emc/exit_codes.h"
#include "emc/line_source.h"
#include "tests/emc/claim_fixture.h"

namespace {

std::vector<std::string> read_all(emc::LineSource& source) {
    std::vector<std::string> lines;
    std::string_view line;
    while (source.read_line(line)) lines.emplace_back(line);
    return lines;
}

TEST(LineSource, ReturnsEveryLineAcrossBufferRefills) {
    // About 600 KB, so that lines straddle the reader's buffer boundaries.
    std::vector<std::string> expected;
    std::string bytes;
    for (int i = 0; i < 1200; ++i) {
        std::string line = "L" + std::to_string(i) + std::string(static_cast<size_t>(i * 37 % 990), 'a' + i % 26);
        line += (i % 3 == 0) ? "\n" : "\r\n";
        expected.push_back(line);
        bytes += line;
    }
    claim_test::TransDatInput input(bytes);
    EXPECT_EQ(read_all(input.source()), expected);
}

TEST(LineSource, UnreadGivesTheLastLineOnceMore) {
    claim_test::TransDatInput input("AA0\r\nBA0\r\nCA0");
    emc::LineSource& source = input.source();
    std::string_view line;
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(line, "AA0\r\n");
    source.unread();
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(line, "AA0\r\n");
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(line, "BA0\r\n");
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(line, "CA0");  // the last line keeps all its characters
    source.unread();
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(line, "CA0");
    EXPECT_FALSE(source.read_line(line));
    EXPECT_FALSE(source.read_line(line));
}

TEST(LineSource, CountsLinesAndAHandedBackLineKeepsItsNumber) {
    claim_test::TransDatInput input("AA0\r\nBA0\r\nCA0");
    emc::LineSource& source = input.source();
    std::string_view line;
    EXPECT_EQ(source.line_number(), 0u);
    ASSERT_TRUE(source.read_line(line));
    source.unread();
    source.unread();  // handing the same line back twice is handing it back once
    EXPECT_EQ(source.line_number(), 0u);
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(source.line_number(), 1u);
    ASSERT_TRUE(source.read_line(line));
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(source.line_number(), 3u);
    source.unread();
    ASSERT_TRUE(source.read_line(line));
    EXPECT_EQ(line, "CA0");
    EXPECT_EQ(source.line_number(), 3u);
    EXPECT_FALSE(source.read_line(line));
    EXPECT_EQ(source.line_number(), 3u);
}

TEST(LineSource, HandsOutAnOverlongLineInPiecesOfTheMaximum) {
    std::string long_line = "CA0" + std::string(1500, 'x') + "\r\n";
    claim_test::TransDatInput input(long_line + "ZA0\r\n");
    std::vector<std::string> lines = read_all(input.source());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], long_line.substr(0, emc::kMaxLineRead));
    EXPECT_EQ(lines[1], long_line.substr(emc::kMaxLineRead));
    EXPECT_EQ(lines[2], "ZA0\r\n");
}

TEST(LineSource, AReadErrorEndsTheRunInsteadOfLookingLikeTheEnd) {
    // A directory opens for reading but every read of it fails.
#ifdef _WIN32
    GTEST_SKIP() << "Windows does not open a directory as a file, so there is no failing read to make";
#endif
    std::FILE* directory = std::fopen("/tmp", "rb");
    ASSERT_NE(directory, nullptr);
    emc::LineSource source(directory, emc::kMaxLineRead);
    std::string_view line;
    EXPECT_FATAL(source.read_line(line), 6, emc::message_input_read_failed());
    std::fclose(directory);
}

TEST(LineSource, EmptyInputHasNoLine) {
    claim_test::TransDatInput input("");
    std::string_view line;
    EXPECT_FALSE(input.source().read_line(line));
}

}  // namespace
