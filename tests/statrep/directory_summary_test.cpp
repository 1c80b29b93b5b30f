// Directory summary end to end: /DIR_ALL over a directory of valid, invalid and non-X12
// files, a FIFO and a subdirectory, compared with the expected lines under golden/, and
// /DIR_ONE with its result rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/statrep/golden_support.h"
#include "tests/statrep/process_runner.h"
#include "tests/statrep/test_support.h"

namespace {

using statrep_test::Exists;
using statrep_test::Fixture;
using statrep_test::Golden;
using statrep_test::ReadFile;
using statrep_test::WithCrLf;
using statrep_test::WriteFile;

// A status response file whose only set is not accepted at its BHT ("RQ").
std::string NoAcceptedSet() {
    std::string text = statrep_test::StatusFile();
    text.replace(text.find("*0930*DG~"), 9, "*0930*RQ~");
    return text;
}

// A file name with a character of the summary's own separator ('|'), which the summary line
// shows as a blank. Windows allows no '|' in a name: there the name holds the blank already,
// and the line is the same.
#ifdef _WIN32
const std::string kNameWithSeparator = "h pip\xC3\xA9.277";
#else
const std::string kNameWithSeparator = "h|pip\xC3\xA9.277";
#endif

// run/in holds one entry per case of the directory summary; a FIFO that would block a
// reader (not on Windows, which has none), and a subdirectory whose file is not read.
class DirectorySummary : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(run("in/sub"));
        WriteFile(run("RESPCODE.DBF"), statrep_test::DbaseHeader());
        WriteFile(run("in/a_one_claim.277"), ReadFile(Fixture("report_one_claim.x12")));
        WriteFile(run("in/b_three_acks.x12"), ReadFile(Fixture("dir_277ca_three_claims.x12")));
        WriteFile(run("in/c_sets.277"), ReadFile(Fixture("report_claims_and_sets.x12")));
        WriteFile(run("in/d_notes.txt"), "not X12\r\n");
        WriteFile(run("in/e_recovery.277"), ReadFile(Fixture("report_recovery.x12")));
        WriteFile(run("in/f_structure.277"), ReadFile(Fixture("report_structure.x12")));
#ifndef _WIN32
        ASSERT_EQ(::mkfifo(run("in/g_pipe").c_str(), 0600), 0);
#endif
        WriteFile(run("in/" + kNameWithSeparator), ReadFile(Fixture("report_subscriber_patient.x12")));
        WriteFile(run("in/i_receiver.277"), statrep_test::StatusFile());
        WriteFile(run("in/j_no_bht.277"), NoAcceptedSet());
        WriteFile(run("in/k_empty.277"), "");
        WriteFile(run("in/sub/x.277"), ReadFile(Fixture("report_one_claim.x12")));
    }

    std::string run(const std::string& name) const { return root_.file("run/" + name); }

    statrep_test::Outcome statrep(const std::vector<std::string>& args) {
        return statrep_test::RunStatrepProcess(root_.file("run"), args,
                                               {{"XDG_CONFIG_HOME", root_.file("config")}},
                                               root_.file("stderr.txt"));
    }

    // Line `index` (0-based) of the expected /DIR_ALL summary, with its line end.
    static std::string ExpectedLine(size_t index) {
        std::string all = WithCrLf(ReadFile(Golden("directory_all.txt")));
        size_t start = 0;
        for (size_t i = 0; i < index; ++i) start = all.find('\n', start) + 1;
        return all.substr(start, all.find('\n', start) + 1 - start);
    }

    statrep_test::TempDir root_;
};

TEST_F(DirectorySummary, AllFilesOneLinePerFileWithResponses) {
    std::string golden = ReadFile(Golden("directory_all.txt"));
    ASSERT_FALSE(golden.empty());
    ASSERT_EQ(golden.find('\r'), std::string::npos) << "expected files use LF line ends";
    for (const char* directory : {"in", "in/"}) {
        statrep_test::Outcome o = statrep({directory, "out.txt", "/DIR_ALL"});
        EXPECT_EQ(o.code, 0) << directory;
        EXPECT_EQ(o.err, "") << directory;
        EXPECT_EQ(ReadFile(run("out.txt")), WithCrLf(golden)) << directory;
    }
#ifndef _WIN32
    EXPECT_TRUE(Exists(run("in/g_pipe")));
#endif
}

TEST_F(DirectorySummary, OnlySubdirectoriesGiveAnEmptyOutput) {
    std::filesystem::create_directories(run("folders/one"));
    std::filesystem::create_directories(run("folders/two"));
    statrep_test::Outcome o = statrep({"folders", "out.txt", "/DIR_ALL"});
    EXPECT_EQ(o.code, 0);
    ASSERT_TRUE(Exists(run("out.txt")));
    EXPECT_EQ(ReadFile(run("out.txt")), "");
}

struct OneFileCase {
    const char* file;         // under run/in
    int code;
    std::string output;       // the whole output file
};

TEST_F(DirectorySummary, OneFileResultRules) {
    auto not_valid = [](const std::string& name, const std::string& reason) {
        return "Input file 'in/" + name + " is not a valid ANSI-277 file (" + reason + ")";
    };
    const std::string see = ". See ANSI277.ERR file for additional error information.";
    for (const OneFileCase& c : {
             OneFileCase{"a_one_claim.277", 0, ExpectedLine(0)},
             OneFileCase{"b_three_acks.x12", 0, ExpectedLine(1)},
             OneFileCase{kNameWithSeparator.c_str(), 0, ExpectedLine(3)},
             // A failure of the file is the result, and its message the output.
             OneFileCase{"e_recovery.277", 14,
                         not_valid("e_recovery.277", "response load failed - recovery attempted") + see + "\r\n"},
             OneFileCase{"f_structure.277", 12, not_valid("f_structure.277", "response load failed") + see + "\r\n"},
             OneFileCase{"d_notes.txt", 12,
                         "Input file 'in/d_notes.txt' is not a valid ANSI-277 file (missing ISA segment)\r\n"},
             // An empty file has no ISA either.
             OneFileCase{"k_empty.277", 12,
                         "Input file 'in/k_empty.277' is not a valid ANSI-277 file (missing ISA segment)\r\n"},
#ifndef _WIN32
             // A FIFO is never opened: the unexpected-exception case of the file.
             OneFileCase{"g_pipe", 12, not_valid("g_pipe", "unexpected exception") + "\r\n"},
#endif
             // No failure and no response: an empty output and result 0.
             OneFileCase{"j_no_bht.277", 0, ""},
         }) {
        statrep_test::Outcome o = statrep({"in/" + std::string(c.file), "out.txt", "/DIR_ONE"});
        EXPECT_EQ(o.code, c.code) << c.file;
        EXPECT_EQ(o.err, "") << c.file;
        ASSERT_TRUE(Exists(run("out.txt"))) << c.file;
        EXPECT_EQ(ReadFile(run("out.txt")), c.output) << c.file;
    }
}

}  // namespace
