// path_in: the run's files joined to its directory with the platform's separator, never
// doubling a separator the directory already ends with.
#include "emc/run_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
    const char* directory;
    const char* expected;
};

#ifdef _WIN32
constexpr PathCase kPathCases[] = {
    {"", "TRANS.DAT"},
    {".", "TRANS.DAT"},
    {"run", "run\\TRANS.DAT"},
    {"C:\\claims\\", "C:\\claims\\TRANS.DAT"},
    {"C:/claims/", "C:/claims/TRANS.DAT"},
};
#else
constexpr PathCase kPathCases[] = {
    {"", "TRANS.DAT"},          {".", "TRANS.DAT"}, {"run", "run/TRANS.DAT"}, {"/tmp/claims/", "/tmp/claims/TRANS.DAT"},
    {"a\\b", "a\\b/TRANS.DAT"},  // a backslash is an ordinary name character here
};
#endif

TEST(PathIn, JoinsWithOneSeparator) {
    for (const PathCase& c : kPathCases) {
        EXPECT_EQ(emc::path_in(c.directory, "TRANS.DAT"), c.expected) << "directory \"" << c.directory << "\"";
    }
}

}  // namespace
