// The Windows platform layer: the data directory from the registry, the message line that
// replaces the box in unattended runs, both directory separators, and opening only disk files.
// The registry tests never touch the user's own settings (scratch_registry.h).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "statrep/platform/platform.h"
#include "tests/statrep/scratch_registry.h"
#include "tests/statrep/test_support.h"
#include "tests/support/environment.h"

namespace statrep {
namespace {

using statrep_test::ReadFile;
using statrep_test::TempDir;
using statrep_test::WriteFile;

using statrep_test::kProductKey;
using statrep_test::kSectionKey;
using statrep_test::RegistryKeyExists;
using statrep_test::SetRegistryText;
using statrep_test::SetRegistryValue;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch_.ok()); }

    statrep_test::ScratchCurrentUser scratch_;
};

TEST_F(RegistryTest, DataDirectoryIsTheStringValueExactlyAsConfigured) {
    for (const std::string value : {"C:\\Quillfold\\Data", "D:\\Billing\\Data\\", "\\\\server\\share\\data"}) {
        EXPECT_TRUE(SetRegistryText(kSectionKey, "DataDirectory", value));
        EXPECT_EQ(platform::ReadDataDirectory(), value);
    }
}

TEST_F(RegistryTest, MissingSettingsGiveTheEmptyTextAndTheProductKeyIsCreated) {
    EXPECT_FALSE(RegistryKeyExists(kProductKey));
    EXPECT_EQ(platform::ReadDataDirectory(), "");
    EXPECT_TRUE(RegistryKeyExists(kProductKey));  // opened with full access, created when missing
    EXPECT_FALSE(RegistryKeyExists(kSectionKey));  // the section is only read

    EXPECT_TRUE(SetRegistryValue(kSectionKey, nullptr, REG_NONE, nullptr, 0));
    EXPECT_EQ(platform::ReadDataDirectory(), "");  // section without the value
    EXPECT_TRUE(SetRegistryText(kSectionKey, "OtherValue", "C:\\Other"));
    EXPECT_EQ(platform::ReadDataDirectory(), "");
    EXPECT_TRUE(SetRegistryText(kSectionKey, "DataDirectory", ""));
    EXPECT_EQ(platform::ReadDataDirectory(), "");
    EXPECT_TRUE(SetRegistryText(kProductKey, "DataDirectory", "C:\\NotInTheSection"));
    EXPECT_EQ(platform::ReadDataDirectory(), "");
}

TEST_F(RegistryTest, ValueThatIsNoStringGivesTheEmptyText) {
    DWORD number = 42;
    EXPECT_TRUE(SetRegistryValue(kSectionKey, "DataDirectory", REG_DWORD, &number, sizeof number));
    EXPECT_EQ(platform::ReadDataDirectory(), "");
}

// Standard error of this process goes to a file while the guard lives.
class StandardErrorToFile {
public:
    explicit StandardErrorToFile(const std::string& path) : saved_(::GetStdHandle(STD_ERROR_HANDLE)) {
        file_ = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file_ != INVALID_HANDLE_VALUE) ::SetStdHandle(STD_ERROR_HANDLE, file_);
    }
    ~StandardErrorToFile() {
        ::SetStdHandle(STD_ERROR_HANDLE, saved_);
        if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
    }
    bool ok() const { return file_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE saved_;
    HANDLE file_;
};

// The box itself waits for a click, so a test only runs the form that unattended runs get.
TEST(Messages, UnattendedRunsGetTheMessageAsOneLineOnStandardError) {
    TempDir dir;
    test_support::ScopedEnvironment seam("STATREP_MESSAGES_TO_STDERR", std::string("1"));
    {
        StandardErrorToFile redirect(dir.file("err.txt"));
        ASSERT_TRUE(redirect.ok());
        platform::ShowMessage("Statrep Message", "Unable to open 'in.277'");
    }
    EXPECT_EQ(ReadFile(dir.file("err.txt")), "Statrep Message: Unable to open 'in.277'\n");  // no CR added
}

TEST(Paths, BothSeparatorsSplitAndTheProgramWritesBackslashes) {
    struct Case {
        const char* path;
        const char* directory;
        const char* file;
    };
    const Case cases[] = {
        {"C:\\a\\b\\c.277", "C:\\a\\b\\", "c.277"},
        {"C:/a/b/c.277", "C:/a/b/", "c.277"},
        {"C:\\a/b\\c.277", "C:\\a/b\\", "c.277"},
        {"in\\", "in\\", ""},
        {"c.277", "", "c.277"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::DirectoryPart(c.path), c.directory) << c.path;
        EXPECT_EQ(platform::FileNamePart(c.path), c.file) << c.path;
    }
    EXPECT_EQ(platform::kDirectorySeparator, '\\');

    // A directory that ends in either separator gets no second one.
    const std::pair<const char*, const char*> directories[] = {
        {"", ""}, {"in", "in\\"}, {"in\\", "in\\"}, {"in/", "in/"}, {"C:/data", "C:/data\\"}};
    for (const auto& [directory, expected] : directories) {
        EXPECT_EQ(platform::WithTrailingSeparator(directory), expected) << directory;
    }
}

TEST(Files, TestsListingAndFixedNamesWithEitherSeparator) {
    TempDir dir;
    std::string d = dir.path() + "\\";
    for (const char* name : {"b.277", "A.277", "z"}) WriteFile(d + name, "x");
    ASSERT_TRUE(::CreateDirectoryA((d + "sub").c_str(), nullptr));
    EXPECT_EQ(platform::ListDirectory(dir.path()), (std::vector<std::string>{"A.277", "b.277", "sub", "z"}));
    EXPECT_EQ(platform::ListDirectory(d), platform::ListDirectory(dir.path()));
    EXPECT_EQ(platform::ListDirectory(dir.path() + "/"), platform::ListDirectory(dir.path()));
    EXPECT_TRUE(platform::ListDirectory(d + "missing").empty());

    EXPECT_TRUE(platform::FileExists(d + "b.277"));
    EXPECT_TRUE(platform::FileExists(dir.path() + "/b.277"));
    EXPECT_FALSE(platform::FileExists(d + "sub"));
    EXPECT_TRUE(platform::DirectoryExists(d + "sub"));
    EXPECT_FALSE(platform::DirectoryExists(d + "b.277"));
    EXPECT_TRUE(platform::IsRegularFile(d + "B.277"));  // names compared as Windows compares them
    EXPECT_FALSE(platform::IsRegularFile(d + "sub"));

    EXPECT_EQ(platform::FindFixedName(d, "a.277"), d + "a.277");  // the file system matches the case
    EXPECT_EQ(platform::FindFixedName(d, "RESPCODE.DBF"), d + "RESPCODE.DBF");

    EXPECT_TRUE(platform::RemoveFile(d + "z"));
    EXPECT_FALSE(platform::FileExists(d + "z"));
    EXPECT_FALSE(platform::RemoveFile(d + "z"));
}

TEST(Files, OnlyDiskFilesAreOpenedForReading) {
    TempDir dir;
    WriteFile(dir.file("f"), "a\r\nb");
    std::FILE* file = platform::OpenRegularFileForReading(dir.file("f"));
    ASSERT_NE(file, nullptr);
    char bytes[8] = {};
    EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file), 4u);  // binary: CR LF stay two bytes
    EXPECT_EQ(std::string(bytes, 4), "a\r\nb");
    std::fclose(file);
    EXPECT_EQ(platform::OpenRegularFileForReading(dir.path()), nullptr);
    EXPECT_EQ(platform::OpenRegularFileForReading(dir.file("missing")), nullptr);
    EXPECT_EQ(platform::OpenRegularFileForReading("NUL"), nullptr);  // a device
    EXPECT_EQ(platform::OpenRegularFileForReading(""), nullptr);
}

}  // namespace
}  // namespace statrep
