// Tests of the output writer: bytes arrive in order through the buffer and around it,
// and every failure to open, write or close ends the run with exit code 8.
#include "x12out/output_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "tests/emc/claim_fixture.h"
#include "tests/support/temp_directory.h"

namespace {

using x12out::OutputFile;

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = test_support::make_temp_directory("output_file_test");
        path_ = directory_ + "/ANSI837.DAT";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string contents() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::string directory_;
    std::string path_;
};

TEST_F(OutputFileTest, KeepsTheOrderOfBufferedAndLargeWrites) {
    const std::string large(70000, 'x');  // larger than the writer's buffer
    std::string expected;
    {
        OutputFile file(path_);
        file.write("ISA*00");
        file.put('~');
        file.write(large);
        file.put('~');
        for (int i = 0; i < 5000; ++i) file.write("SEG*" + std::to_string(i) + "~");
        file.close();
    }
    expected = "ISA*00~" + large + "~";
    for (int i = 0; i < 5000; ++i) expected += "SEG*" + std::to_string(i) + "~";
    EXPECT_EQ(contents(), expected);
}

TEST_F(OutputFileTest, TruncatesAnEarlierFileAndKeepsWhatWasWrittenWithoutClose) {
    std::ofstream(path_) << "OLD CONTENT THAT IS LONGER";
    {
        OutputFile file(path_);
        file.write("NEW");
    }  // a fatal error ends the run without close: the bytes still reach the file
    EXPECT_EQ(contents(), "NEW");
}

TEST_F(OutputFileTest, OpenFailureIsCode8) {
    EXPECT_FATAL(OutputFile(directory_ + "/missing/ANSI837.DAT"), 8, emc::message_output_open_failed());
}

TEST(OutputFileFull, WriteFailuresAreCode8) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no /dev/full, a file every write to fails";
#endif
    const std::string message = emc::message_output_write_failed();
    {
        OutputFile file("/dev/full");
        file.write("ISA*00~");
        EXPECT_FATAL(file.flush(), 8, message);
    }
    {
        OutputFile file("/dev/full");
        file.write("ISA*00~");
        file.put('~');
        EXPECT_FATAL(file.close(), 8, message);
    }
    {
        OutputFile file("/dev/full");
        EXPECT_FATAL(file.write(std::string(100000, 'x')), 8, message);
    }
    {
        // Filling the buffer forces a write on its own.
        OutputFile file("/dev/full");
        EXPECT_FATAL(
            for (int i = 0; i < 20000; ++i) file.write("SEG*1~"), 8, message);
    }
}

}  // namespace
