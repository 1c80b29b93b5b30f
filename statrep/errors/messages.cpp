// The message texts that name a file or the unexpected error.
#include "statrep/errors/messages.h"

namespace statrep::messages {

std::string InputFileMissing(const std::string& path) {
    return "Unable to locate ANSI-277 file '" + path + "'";
}

std::string InputDirectoryMissing(const std::string& path) {
    return "Unable to locate ANSI-277 directory '" + path + "'";
}

std::string InputFileUnreadable(const std::string& path) {
    return "Unable to open ANSI-277 file '" + path + "'";
}

std::string OutputFileFailed(const std::string& path) {
    return "Unable to create report output file '" + path + "'";
}

std::string Unexpected(const std::string& what) {
    return "STATREP ended on an unexpected error: " + what;
}

}  // namespace statrep::messages
