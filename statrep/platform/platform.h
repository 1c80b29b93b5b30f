// The platform layer of statrep: everything the program needs from the operating system
// besides plain file streams. This header is the whole interface; platform_posix.cpp is the
// POSIX implementation, platform_windows.cpp the Windows one (registry read, message box,
// "\" separator).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace statrep::platform {

// The separator that ends directory paths built by the program ('/'; Windows '\\').
extern const char kDirectorySeparator;

// The data directory of the billing product, exactly as configured, or the empty text when
// there is none or it cannot be read. POSIX: value DataDirectory of section [General] of the
// settings file $XDG_CONFIG_HOME/Corvantis/Quillfold.ini ($HOME/.config when XDG_CONFIG_HOME is
// unset, empty or relative). The settings file is only read, never created. Windows: string
// value DataDirectory of the registry key HKEY_CURRENT_USER\Software\Corvantis\Quillfold\General;
// the key Software\Corvantis\Quillfold is opened with full access and created when missing.
std::string ReadDataDirectory();

// The settings file that ReadDataDirectory reads (empty when no location can be derived;
// always empty on Windows, where the registry holds the setting).
std::string SettingsFilePath();

// One "name=value" line of the settings file, both trimmed; a value in double quotes loses them.
struct SettingsEntry {
    std::string name;
    std::string value;
};

// Every entry of the sections named `section` (matched without regard to case) in file order;
// empty when the settings file or the section is missing, and always on Windows. Lines
// starting with ';' or '#' are comments.
std::vector<SettingsEntry> ReadSettingsSection(const std::string& section);

// The modal message box with one OK button. POSIX: one line "caption: text" on standard error.
// Windows: a message box without owner window; with the environment variable
// STATREP_MESSAGES_TO_STDERR set and not empty, the standard error line instead.
void ShowMessage(const std::string& caption, const std::string& text);

// True when the path names an existing entry that is not a directory.
bool FileExists(const std::string& path);
// True when the path names an existing directory.
bool DirectoryExists(const std::string& path);
// True when the path names an existing regular file (symbolic links followed).
bool IsRegularFile(const std::string& path);
// Deletes a file; true on success. (Not DeleteFile: that name is a macro on Windows.)
bool RemoveFile(const std::string& path);

// The names of every entry of a directory but "." and "..", sorted bytewise by name.
// No entry is opened. An unreadable directory gives an empty list.
std::vector<std::string> ListDirectory(const std::string& directory);

// The path of a file whose name the program fixes itself (code tables, ANSI277.IMP):
// directory + name when that entry exists; otherwise directory + the one entry whose name
// matches without regard to ASCII case, when exactly one does; otherwise directory + name.
// (On Windows the file system already matches the name without regard to case.)
// `directory` is empty (current directory) or ends in kDirectorySeparator.
std::string FindFixedName(const std::string& directory, const std::string& name);

// Opens an existing regular file for reading in binary mode. Never opens anything else
// (a FIFO or device is refused without blocking); nullptr on any failure.
std::FILE* OpenRegularFileForReading(const std::string& path);

// The directory path ready for a file name to be appended: unchanged when empty or when it
// already ends in a separator (on Windows '\\' or '/'), else with kDirectorySeparator added.
std::string WithTrailingSeparator(const std::string& directory);

// Directory and file-name parts of a path: the directory part keeps its final separator,
// and is empty for a bare file name. On Windows both '\\' and '/' separate.
std::string DirectoryPart(const std::string& path);
std::string FileNamePart(const std::string& path);

}  // namespace statrep::platform
