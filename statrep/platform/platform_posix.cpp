// POSIX implementation of the platform layer.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "statrep/platform/data_directory_setting.h"
#include "statrep/platform/name_match.h"
#include "statrep/platform/platform.h"
#include "statrep/text/string_utilities.h"

namespace statrep::platform {

const char kDirectorySeparator = '/';

namespace {

bool stat_path(const std::string& path, struct stat& info) {
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string SettingsFilePath() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] == '\0') return {};
        base = std::string(home) + "/.config";
    }
    return base + "/" + kSettingsVendor + "/" + kSettingsProduct + ".ini";
}

std::vector<SettingsEntry> ReadSettingsSection(const std::string& section) {
    std::vector<SettingsEntry> entries;
    std::string path = SettingsFilePath();
    if (path.empty() || !IsRegularFile(path)) return entries;
    std::ifstream in(path, std::ios::binary);
    if (!in) return entries;

    // Section and value names are matched without regard to case, as registry names are.
    bool in_section = false;
    std::string line;
    while (std::getline(in, line)) {
        std::string text = Trim(line);
        if (text.empty() || text[0] == ';' || text[0] == '#') continue;
        if (text.front() == '[') {
            size_t close = text.find(']');
            in_section = close != std::string::npos &&
                         SameTextAscii(Trim(text.substr(1, close - 1)), section);
            continue;
        }
        if (!in_section) continue;
        size_t equals = text.find('=');
        if (equals == std::string::npos) continue;
        std::string value = Trim(text.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        entries.push_back({Trim(text.substr(0, equals)), std::move(value)});
    }
    return entries;
}

std::string ReadDataDirectory() {
    for (const SettingsEntry& entry : ReadSettingsSection(kSettingsSection)) {
        if (SameTextAscii(entry.name, kSettingsValue)) return entry.value;
    }
    return {};
}

void ShowMessage(const std::string& caption, const std::string& text) {
    std::cerr << caption << ": " << text << std::endl;
}

bool FileExists(const std::string& path) {
    struct stat info;
    return stat_path(path, info) && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat info;
    return stat_path(path, info) && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return stat_path(path, info) && S_ISREG(info.st_mode);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::vector<std::string> ListDirectory(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string FindFixedName(const std::string& directory, const std::string& name) {
    std::string exact = directory + name;
    struct stat info;
    if (::lstat(exact.c_str(), &info) == 0) return exact;
    std::string found = SingleMatchIgnoringCase(ListDirectory(directory), name);
    return found.empty() ? exact : directory + found;
}

std::FILE* OpenRegularFileForReading(const std::string& path) {
    if (!IsRegularFile(path)) return nullptr;
    // The entry could be replaced between the test and the open: open without blocking
    // and test the opened object again.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file;
}

std::string WithTrailingSeparator(const std::string& directory) {
    if (directory.empty() || directory.back() == kDirectorySeparator) return directory;
    return directory + kDirectorySeparator;
}

std::string DirectoryPart(const std::string& path) {
    size_t slash = path.rfind(kDirectorySeparator);
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNamePart(const std::string& path) {
    size_t slash = path.rfind(kDirectorySeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace statrep::platform
