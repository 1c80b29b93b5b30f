// Windows implementation of the platform layer: the data directory from the registry, the
// message box, and files through the ANSI Windows API (paths in the system code page, as the
// billing product passes them).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "statrep/platform/data_directory_setting.h"
#include "statrep/platform/name_match.h"
#include "statrep/platform/platform.h"

namespace statrep::platform {

const char kDirectorySeparator = '\\';

namespace {

// When this environment variable is set and not empty, ShowMessage writes "caption: text" to
// standard error instead of showing the modal box, so that automated runs never wait for a
// click. The billing product does not set it.
constexpr const char* kMessagesToStandardError = "STATREP_MESSAGES_TO_STDERR";

bool is_separator(char c) { return c == '\\' || c == '/'; }

size_t last_separator(const std::string& path) { return path.find_last_of("\\/"); }

DWORD attributes_of(const std::string& path) {
    return path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(path.c_str());
}

// A handle that is closed when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    HANDLE release() {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }

private:
    HANDLE handle_;
};

// Opens `path` (reparse points followed) without sharing restrictions.
Handle open_existing(const std::string& path, DWORD access, DWORD flags) {
    if (path.empty()) return Handle(INVALID_HANDLE_VALUE);
    return Handle(::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, flags, nullptr));
}

// True when the opened object is a file on a disk (not a directory, pipe or device).
bool is_disk_file(HANDLE handle) {
    if (::GetFileType(handle) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION info;
    return ::GetFileInformationByHandle(handle, &info) != 0 && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

void write_to_standard_error(const std::string& line) {
    HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace

std::string SettingsFilePath() { return {}; }

std::vector<SettingsEntry> ReadSettingsSection(const std::string&) { return {}; }

std::string ReadDataDirectory() {
    // The product key is opened with full access and created when missing; the section is
    // a subkey of it, and a missing section or value gives the empty text.
    std::string product_key = std::string("Software\\") + kSettingsVendor + "\\" + kSettingsProduct;
    HKEY product = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, product_key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, &product, nullptr) != ERROR_SUCCESS) {
        return {};
    }
    std::string value;
    DWORD bytes = 0;
    if (::RegGetValueA(product, kSettingsSection, kSettingsValue, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) ==
            ERROR_SUCCESS &&
        bytes > 0) {
        value.resize(bytes);
        if (::RegGetValueA(product, kSettingsSection, kSettingsValue, RRF_RT_REG_SZ, nullptr, value.data(), &bytes) ==
            ERROR_SUCCESS) {
            value.resize(std::strlen(value.c_str()));  // the value arrives terminated
        } else {
            value.clear();
        }
    }
    ::RegCloseKey(product);
    return value;
}

void ShowMessage(const std::string& caption, const std::string& text) {
    const char* to_standard_error = std::getenv(kMessagesToStandardError);
    if (to_standard_error && to_standard_error[0] != '\0') {
        write_to_standard_error(caption + ": " + text + "\n");
        return;
    }
    ::MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

bool FileExists(const std::string& path) {
    DWORD attributes = attributes_of(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    DWORD attributes = attributes_of(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsRegularFile(const std::string& path) {
    Handle handle = open_existing(path, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS);
    return handle.valid() && is_disk_file(handle.get());
}

bool RemoveFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }

std::vector<std::string> ListDirectory(const std::string& directory) {
    std::vector<std::string> names;
    std::string pattern = directory;
    if (!pattern.empty() && !is_separator(pattern.back())) pattern += kDirectorySeparator;
    pattern += '*';
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..") names.push_back(std::move(name));
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string FindFixedName(const std::string& directory, const std::string& name) {
    // The file system itself compares names without regard to case; the listing only matters
    // in a directory marked case-sensitive.
    std::string exact = directory + name;
    if (attributes_of(exact) != INVALID_FILE_ATTRIBUTES) return exact;
    std::string found = SingleMatchIgnoringCase(ListDirectory(directory), name);
    return found.empty() ? exact : directory + found;
}

std::FILE* OpenRegularFileForReading(const std::string& path) {
    // The object opened is tested, not the name, so a file replaced between a test and the
    // open cannot slip through; pipes and devices are refused.
    Handle handle = open_existing(path, GENERIC_READ, FILE_ATTRIBUTE_NORMAL);
    if (!handle.valid() || !is_disk_file(handle.get())) return nullptr;
    int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle.get()), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) return nullptr;
    handle.release();  // now owned by the descriptor
    std::FILE* file = _fdopen(descriptor, "rb");
    if (!file) _close(descriptor);
    return file;
}

std::string WithTrailingSeparator(const std::string& directory) {
    if (directory.empty() || is_separator(directory.back())) return directory;
    return directory + kDirectorySeparator;
}

std::string DirectoryPart(const std::string& path) {
    size_t separator = last_separator(path);
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string FileNamePart(const std::string& path) {
    size_t separator = last_separator(path);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace statrep::platform
