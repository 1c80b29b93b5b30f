// The POSIX platform layer: the settings file, directory listing, fixed-name lookup and
// opening only regular files.
#include "statrep/platform/platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "tests/statrep/test_support.h"
#include "tests/support/environment.h"

namespace statrep {
namespace {

using statrep_test::TempDir;
using statrep_test::WriteFile;

using ScopedEnv = test_support::ScopedEnvironment;

// The directory has to be made first, since a fresh temporary configuration directory does not
// contain it.
void write_settings(const std::string& config_home, const std::string& text) {
    std::filesystem::create_directories(config_home + "/Corvantis");
    WriteFile(config_home + "/Corvantis/Quillfold.ini", text);
}

struct SettingsCase {
    const char* name;
    std::optional<std::string> file;  // contents of Quillfold.ini; none: no file
    // An empty text stands for no setting found, the same result for a missing file, section, key
    // or value.
    const char* expected;
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SettingsCases : public ::testing::TestWithParam<SettingsCase> {};

// Every case gets its own configuration directory, and the file is written only if the case has
// one, so an absent file differs from an empty one.
TEST_P(SettingsCases, DataDirectory) {
    TempDir dir;
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.path());
    if (GetParam().file) write_settings(dir.path(), *GetParam().file);
    EXPECT_EQ(platform::ReadDataDirectory(), GetParam().expected);
}

// The key counts only inside [General], so the same key before a section or under [Other] is
// passed over. Blanks around name and value and enclosing quotes are removed, while a slash at the
// end of the value is kept.
INSTANTIATE_TEST_SUITE_P(
    Platform, SettingsCases,
    ::testing::ValuesIn(std::vector<SettingsCase>{
        {"value", "[General]\nDataDirectory=/srv/quillfold/data\n", "/srv/quillfold/data"},
        {"crlf_and_blanks", "\r\n[General]\r\n  DataDirectory =  /srv/data/  \r\n", "/srv/data/"},
        {"quoted", "[General]\nDataDirectory=\"/srv/with space\"\n", "/srv/with space"},
        {"names_ignore_case", "[general]\ndatadirectory=/srv/x\n", "/srv/x"},
        {"no_file", std::nullopt, ""},
        {"empty_file", "", ""},
        {"no_section", "DataDirectory=/srv/x\n", ""},
        {"other_section", "[Other]\nDataDirectory=/srv/x\n[General]\nTheme=dark\n", ""},
        {"section_after_other", "[Other]\nDataDirectory=/srv/x\n[General]\nDataDirectory=/srv/y\n", "/srv/y"},
        {"comments", "; note\n[General]\n# DataDirectory=/srv/old\nDataDirectory=/srv/new\n", "/srv/new"},
        {"empty_value", "[General]\nDataDirectory=\n", ""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// XDG_CONFIG_HOME is used only if it holds an absolute path. Unset, empty and relative values all
// lead to .config below HOME, which is set here for the whole test.
TEST(Settings, FallsBackToHomeConfig) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path());
    write_settings(dir.path() + "/.config", "[General]\nDataDirectory=/from/home\n");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(platform::SettingsFilePath(), dir.path() + "/.config/Corvantis/Quillfold.ini");
        EXPECT_EQ(platform::ReadDataDirectory(), "/from/home");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "");
        EXPECT_EQ(platform::ReadDataDirectory(), "/from/home");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(platform::ReadDataDirectory(), "/from/home");
    }
}

// Reading must leave no trace: not even the directory for the settings file may appear.
TEST(Settings, SettingsFileIsNeverCreated) {
    TempDir dir;
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.path());
    EXPECT_EQ(platform::ReadDataDirectory(), "");
    EXPECT_FALSE(statrep_test::Exists(dir.file("Corvantis")));
}

TEST(Listing, SortedByNameWithEveryKindOfEntry) {
    TempDir dir;
    for (const char* name : {"b.277", "A.277", "a.277", ".hidden", "z"}) WriteFile(dir.file(name), "x");
    std::filesystem::create_directory(dir.file("sub"));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    // The order is by character code, so the dot comes before capitals and capitals before small
    // letters, whatever the locale. Hidden files, directories and pipes are included, but not the
    // entries for the directory itself and its parent.
    EXPECT_EQ(platform::ListDirectory(dir.path()),
              (std::vector<std::string>{".hidden", "A.277", "a.277", "b.277", "pipe", "sub", "z"}));
    EXPECT_EQ(platform::ListDirectory(dir.path() + "/"), platform::ListDirectory(dir.path()));
    // A directory that cannot be found gives an empty list, so the caller cannot tell it from an
    // empty one.
    EXPECT_TRUE(platform::ListDirectory(dir.file("missing")).empty());
}

TEST(Listing, FileAndDirectoryTests) {
    TempDir dir;
    WriteFile(dir.file("f"), "x");
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    EXPECT_TRUE(platform::FileExists(dir.file("f")));
    // FileExists accepts anything that is there and is not a directory, a pipe included;
    // IsRegularFile below is the narrower test.
    EXPECT_TRUE(platform::FileExists(dir.file("pipe")));
    EXPECT_FALSE(platform::FileExists(dir.path()));
    EXPECT_FALSE(platform::FileExists(dir.file("missing")));
    EXPECT_FALSE(platform::FileExists(""));
    EXPECT_TRUE(platform::DirectoryExists(dir.path()));
    EXPECT_FALSE(platform::DirectoryExists(dir.file("f")));
    EXPECT_TRUE(platform::IsRegularFile(dir.file("f")));
    EXPECT_FALSE(platform::IsRegularFile(dir.file("pipe")));
    EXPECT_TRUE(platform::RemoveFile(dir.file("f")));
    EXPECT_FALSE(platform::FileExists(dir.file("f")));
    // The second removal reports false, as the file is already gone.
    EXPECT_FALSE(platform::RemoveFile(dir.file("f")));
}

TEST(OpenRegular, RefusesFifoWithoutBlockingAndDirectories) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    // Opening a pipe for reading normally waits until a writer appears, and here none ever does.
    // The time limit shows that the refusal comes at once.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::OpenRegularFileForReading(dir.file("pipe")), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(platform::OpenRegularFileForReading(dir.path()), nullptr);
    EXPECT_EQ(platform::OpenRegularFileForReading(dir.file("missing")), nullptr);
    WriteFile(dir.file("f"), "abc");
    // The caller owns the returned file and has to close it.
    std::FILE* file = platform::OpenRegularFileForReading(dir.file("f"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), 'a');
    std::fclose(file);
}

// The files are added one by one and need a file system that distinguishes case. With no match the
// wanted name comes back unchanged, and one match in other case is taken. Two such matches are
// ambiguous and give the wanted name again, until a file with exactly that name exists.
TEST(FixedNames, ExactFirstThenUniqueCaseInsensitive) {
    TempDir dir;
    std::string d = dir.path() + "/";
    EXPECT_EQ(platform::FindFixedName(d, "RESPCODE.DBF"), d + "RESPCODE.DBF");  // none: the exact name
    WriteFile(dir.file("respcode.dbf"), "x");
    EXPECT_EQ(platform::FindFixedName(d, "RESPCODE.DBF"), d + "respcode.dbf");
    WriteFile(dir.file("RespCode.Dbf"), "x");
    EXPECT_EQ(platform::FindFixedName(d, "RESPCODE.DBF"), d + "RESPCODE.DBF");  // ambiguous
    WriteFile(dir.file("RESPCODE.DBF"), "x");
    EXPECT_EQ(platform::FindFixedName(d, "RESPCODE.DBF"), d + "RESPCODE.DBF");  // exact wins
}

TEST(Paths, DirectoryAndFileNameParts) {
    EXPECT_EQ(platform::DirectoryPart("/a/b/c.277"), "/a/b/");
    EXPECT_EQ(platform::FileNamePart("/a/b/c.277"), "c.277");
    EXPECT_EQ(platform::DirectoryPart("c.277"), "");
    EXPECT_EQ(platform::FileNamePart("c.277"), "c.277");
    // The two parts joined give the path again: everything up to the last separator is the
    // directory, so a path ending in one has an empty file name.
    EXPECT_EQ(platform::DirectoryPart("in/"), "in/");
    EXPECT_EQ(platform::FileNamePart("in/"), "");
    EXPECT_EQ(platform::kDirectorySeparator, '/');
    // An empty directory stays empty; a separator added to it would turn the current directory
    // into the root.
    EXPECT_EQ(platform::WithTrailingSeparator(""), "");
    EXPECT_EQ(platform::WithTrailingSeparator("in"), "in/");
    EXPECT_EQ(platform::WithTrailingSeparator("in/"), "in/");
    EXPECT_EQ(platform::WithTrailingSeparator("in\\"), "in\\/");  // a backslash is a name character here
}

}  // namespace
}  // namespace statrep
