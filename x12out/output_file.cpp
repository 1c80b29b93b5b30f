// Buffered, checked output of the 837.
#include "x12out/output_file.h"

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"

namespace x12out {

namespace {
constexpr size_t kBufferBytes = 1 << 16;
}

OutputFile::OutputFile(const std::string& path) : buffer_(kBufferBytes) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw emc::FatalError(emc::kExitOutputFailed, emc::message_output_open_failed());
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() {
    if (file_) {
        flush_quietly();
        std::fclose(file_);
    }
}

void OutputFile::write_through(std::string_view bytes) {
    if (!file_ || std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        throw emc::FatalError(emc::kExitOutputFailed, emc::message_output_write_failed());
    }
}

void OutputFile::flush() {
    if (used_ == 0) return;
    size_t pending = used_;
    used_ = 0;
    write_through(std::string_view(buffer_.data(), pending));
}

void OutputFile::close() {
    if (!file_) return;
    flush();
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        throw emc::FatalError(emc::kExitOutputFailed, emc::message_output_write_failed());
    }
}

void OutputFile::flush_quietly() noexcept {
    if (!file_ || used_ == 0) return;
    std::fwrite(buffer_.data(), 1, used_, file_);
    used_ = 0;
}

}  // namespace x12out
