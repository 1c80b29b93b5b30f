// Tests of the fixture-writer program: it writes what the library writes, and every
// failure ends with exit code 1, a message on standard error and no output file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process_run.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/tiny_record_spec.h"
#include "tools/fixture_writer/trans_dat_writer.h"

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_text(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// A temporary directory holding a specification and a fixture, removed afterwards.
class FixtureWriterProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::make_temp_directory("fixture-writer");
        write_text(dir_ / "emcsp.dat", fixture_test::tiny_record_spec_bytes());
    }
    void TearDown() override { fs::remove_all(dir_); }

    struct Result {
        int exit_code;
        std::string error_text;
    };

    using Arguments = std::vector<std::string>;

    Result run(const Arguments& arguments) {
        fs::path stderr_path = dir_ / "stderr.txt";
        test_support::ProcessRun program;
        program.directory = dir_.string();
        program.program = FIXTURE_WRITER_PROGRAM;
        program.arguments = arguments;
        program.errors_path = stderr_path.string();
        int exit_code = test_support::run_process(program);
        return {exit_code, read_text(stderr_path)};
    }

    Arguments paths(const char* spec, const char* fixture, const std::string& output) {
        return {(dir_ / spec).string(), (dir_ / fixture).string(), output};
    }

    fs::path dir_;
};

TEST_F(FixtureWriterProgramTest, WritesTheRecordsOfTheFixture) {
    std::string fixture = "# two records\nAA0 | 2=ACME | @245=501\nCA0 | 2=PATCTL001 | 3=00125\n";
    write_text(dir_ / "claims.txt", fixture);
    Result result = run(paths("emcsp.dat", "claims.txt", (dir_ / "TRANS.DAT").string()));
    EXPECT_EQ(result.exit_code, 0) << result.error_text;
    EXPECT_EQ(result.error_text, "");
    emc::RecordSpec spec = emc::RecordSpec::parse(fixture_test::tiny_record_spec_bytes());
    EXPECT_EQ(read_text(dir_ / "TRANS.DAT"), fixture::write_trans_dat(spec, fixture));
}

TEST_F(FixtureWriterProgramTest, FailsWithExitCodeOneAndNoOutput) {
    write_text(dir_ / "good.txt", "CA0 | 2=X\n");
    write_text(dir_ / "bad.txt", "CA0 | 2=X\nCA0 | 3=TOOLONG\n");
    write_text(dir_ / "badspec.dat", "QQ001 000003X\r\n");
    std::string output = (dir_ / "TRANS.DAT").string();
    struct Case {
        Arguments arguments;
        std::string message_part;
    };
    const Case cases[] = {
        {paths("emcsp.dat", "bad.txt", output), "bad.txt: fixture line 2: CA0 field 3 is 5"},
        {paths("emcsp.dat", "missing.txt", output), "cannot open " + (dir_ / "missing.txt").string()},
        {paths("nospec.dat", "good.txt", output), "cannot open " + (dir_ / "nospec.dat").string()},
        {paths("badspec.dat", "good.txt", output), "Unsupported EMC Record Type: QQ0"},
        {paths("emcsp.dat", "good.txt", (dir_ / "no-such-dir" / "T.DAT").string()), "cannot create"},
    };
    for (const Case& c : cases) {
        Result result = run(c.arguments);
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.exit_code, 1) << shown;
        EXPECT_NE(result.error_text.find(c.message_part), std::string::npos)
            << shown << "\n  stderr: " << result.error_text;
        EXPECT_FALSE(fs::exists(output)) << shown;
    }
}

TEST_F(FixtureWriterProgramTest, ReportsAFailedWrite) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    write_text(dir_ / "good.txt", "CA0 | 2=X\n");
    Result result = run(paths("emcsp.dat", "good.txt", "/dev/full"));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.error_text.find("cannot write /dev/full"), std::string::npos) << result.error_text;
}

TEST_F(FixtureWriterProgramTest, RejectsAWrongArgumentCount) {
    Result result = run({(dir_ / "emcsp.dat").string()});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.error_text.find("usage: fixture-writer SPEC_FILE FIXTURE_FILE OUTPUT_FILE"),
              std::string::npos);
}

}  // namespace
