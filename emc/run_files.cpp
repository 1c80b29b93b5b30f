// Files and fatal conditions of a converter run.
#include "emc/run_files.h"

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"

namespace emc {

std::string path_in(const std::string& directory, const char* name) {
    return directory.empty() || directory == "." ? std::string(name) : directory + "/" + name;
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
