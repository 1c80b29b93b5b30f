// The run of statrep in process, with code tables that can be made to fail: the engine start,
// the data directory handed to the tables (from the settings file, on Windows from the
// registry), and unexpected exceptions.
#include "statrep/app/main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "tests/statrep/test_support.h"
#include "tests/support/environment.h"

#ifdef _WIN32
#include "tests/statrep/scratch_registry.h"
#endif

namespace statrep {
namespace {

using statrep_test::ReadFile;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// Stands in for the code tables: the flags choose which step fails, and the counters and the
// stored directory show which calls the run made. Lookups return empty texts.
class FakeTables : public CodeTables {
public:
    bool start_ok = true;
    bool open_ok = true;
    bool throw_on_open = false;
    // Empty until SetDataDirectory is called, which separates a run that never handed over a
    // directory from one that handed over an empty name.
    std::optional<std::string> data_directory;
    int opened = 0;
    int closed = 0;

    bool StartCodeTables() override { return start_ok; }
    void SetDataDirectory(const std::string& directory) override { data_directory = directory; }
    bool OpenStatusCodeTable() override {
        // Thrown before the counter is raised, so a failed opening is not counted as opened.
        if (throw_on_open) throw std::runtime_error("table engine fault");
        ++opened;
        return open_ok;
    }
    void CloseStatusCodeTable() override { ++closed; }
    std::string LookupStatusCode(StatusCodeType, const std::string&) override { return {}; }
    std::string LookupCodeDescription(int, const std::string&) override { return {}; }
};

// Runs in a fresh directory with XDG_CONFIG_HOME pointing into it (on Windows with
// HKEY_CURRENT_USER redirected to a scratch key).
class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        ASSERT_TRUE(registry_.ok());
#endif
        // The old directory is saved before the change, because the tests name in.277 and out.txt
        // without a path and must find them in the temporary directory.
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        xdg_.emplace("XDG_CONFIG_HOME", dir_.file("config"));
        // A message of the run never waits for a click in a test.
        messages_.emplace("STATREP_MESSAGES_TO_STDERR", std::string("1"));
        WriteFile("in.277", statrep_test::StatusFile());
    }
    void TearDown() override {
        // The working directory is left before dir_ is destroyed, since some systems refuse to
        // remove a directory that is in use as the current one.
        std::filesystem::current_path(old_cwd_);
        xdg_.reset();
        messages_.reset();
    }
    // The data directory setting: none (nullopt), or this value.
    void settings(const std::optional<std::string>& data_directory) {
#ifdef _WIN32
        ::RegDeleteTreeA(HKEY_CURRENT_USER, statrep_test::kSectionKey);
        // The key was removed above, so without a value the run finds no setting at all.
        if (data_directory) {
            ASSERT_TRUE(statrep_test::SetRegistryText(statrep_test::kSectionKey, "DataDirectory", *data_directory));
        }
#else
        // Settings of an earlier call are removed first, so that nullopt really means no file and
        // not the previous value.
        std::filesystem::remove_all(dir_.file("config"));
        if (!data_directory) return;
        std::filesystem::create_directories(dir_.file("config/Corvantis"));
        WriteFile(dir_.file("config/Corvantis/Quillfold.ini"),
                  "[General]\nDataDirectory=" + *data_directory + "\n");
#endif
    }

#ifdef _WIN32
    // Declared first, so the redirection exists before the other members and is undone after them.
    statrep_test::ScratchCurrentUser registry_;
#endif
    TempDir dir_;
    FakeTables tables_;
    std::filesystem::path old_cwd_;
    std::optional<test_support::ScopedEnvironment> xdg_;
    std::optional<test_support::ScopedEnvironment> messages_;
};

// The engine start comes first: when it fails, neither the data directory nor the status table is
// touched. The message goes to the output file, and the exit code is 2.
TEST_F(MainTest, EngineStartFailure) {
    tables_.start_ok = false;
    EXPECT_EQ(RunStatrep({"in.277", "out.txt"}, tables_), 2);
    EXPECT_EQ(ReadFile("out.txt"), "Unable to initialize Codebase database engine.\r\n");
    EXPECT_EQ(tables_.opened, 0);
    EXPECT_FALSE(tables_.data_directory.has_value());
}

TEST_F(MainTest, StatusTableFailure) {
    tables_.open_ok = false;
    EXPECT_EQ(RunStatrep({"in.277", "out.txt"}, tables_), 2);
    EXPECT_EQ(ReadFile("out.txt"), "Unable to open status response code table.\r\n");
}

// The exception does not leave RunStatrep. It becomes exit code 32, and its what() text ends the
// message in the output file.
TEST_F(MainTest, UnexpectedExceptionReachesTheExitHandler) {
    tables_.throw_on_open = true;
    EXPECT_EQ(RunStatrep({"in.277", "out.txt"}, tables_), 32);
    EXPECT_EQ(ReadFile("out.txt"), "STATREP ended on an unexpected error: table engine fault\r\n");
}

TEST_F(MainTest, DataDirectoryFromTheSetting) {
    std::filesystem::create_directory(dir_.file("data"));
    struct Case {
        std::optional<std::string> value;
        std::string expected;
    };
#ifdef _WIN32
    const std::string data = dir_.file("data");
    std::string windows_data = data;
    std::replace(windows_data.begin(), windows_data.end(), '/', '\\');
    const Case cases[] = {{windows_data, windows_data + "\\"}, {windows_data + "\\", windows_data + "\\"},
                          {data + "/", data + "/"},  // either separator ends it
                          {dir_.file("gone"), ""}, {"", ""}, {std::nullopt, ""}};
#else
    // An existing directory is handed on with exactly one separator at its end. A missing
    // directory, an empty value and no settings file all give the empty name.
    const Case cases[] = {{dir_.file("data"), dir_.file("data") + "/"},
                          {dir_.file("data") + "/", dir_.file("data") + "/"},
                          {dir_.file("gone"), ""}, {"", ""}, {std::nullopt, ""}};
#endif
    for (const Case& c : cases) {
        settings(c.value);
        // Cleared for each case, because a value from the case before could hide a missing call.
        // The comparison below fails for an unset value even where the expected text is empty.
        tables_.data_directory.reset();
        RunStatrep({"in.277", "out.txt", "/none"}, tables_);
        EXPECT_EQ(tables_.data_directory, c.expected) << c.value.value_or("(no file)");
    }
}

// The fake's counter runs on over both runs, so 1 and then 2 means one closing per run, with the
// /none option and without it.
TEST_F(MainTest, TablesClosedOnEveryEnding) {
    EXPECT_EQ(RunStatrep({"in.277", "out.txt", "/none"}, tables_), 0);
    EXPECT_EQ(tables_.closed, 1);
    EXPECT_EQ(RunStatrep({"in.277", "out.txt"}, tables_), 0);
    EXPECT_EQ(tables_.closed, 2);
}

TEST_F(MainTest, ParametersAreTrimmed) {
    // Blanks around all three parameters are dropped before use; otherwise neither the files nor
    // the option would be recognized. The listing shows the input name in capitals.
    EXPECT_EQ(RunStatrep({"  in.277 ", " out.txt  ", " /DIR_ONE "}, tables_), 0);
    EXPECT_EQ(ReadFile("out.txt"), "20250314|0930|SENDER|RECEIVER|000000001|17|0001|0|1|0|0|IN.277\r\n");
}

}  // namespace
}  // namespace statrep
