// Files and fatal conditions of a converter run.
#include "emc/run_files.h"

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"

namespace emc {

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

bool ends_in_separator(const std::string& directory) {
    char last = directory.back();
#ifdef _WIN32
    if (last == '\\') return true;
#endif
    return last == '/';
}

}  // namespace

std::string path_in(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory == ".") return name;
    return ends_in_separator(directory) ? directory + name : directory + kPathSeparator + name;
}

InputFile::InputFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (!file_) throw FatalError(kExitInputNotFound, message_input_not_found());
}

InputFile::~InputFile() {
    if (file_) std::fclose(file_);
}

void InputFile::close() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (file && std::fclose(file) != 0) throw FatalError(kExitInputNotFound, message_input_read_failed());
}

int run_reporting_fatal(const std::function<void()>& conversion, std::FILE* err) {
    try {
        conversion();
        return kExitSuccess;
    } catch (const FatalError& error) {
        std::fputs(error.message(), err);
        std::fflush(err);
        return error.exit_code();
    }
}

}  // namespace emc
