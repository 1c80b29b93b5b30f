// Writing and closing the error report file ANSI277.ERR; every line is flushed at once.
#include "statrep/errors/error_report_file.h"

namespace statrep {

void ErrorReportFile::write_line(const std::string& text) {
    std::fputs(text.c_str(), file_);
    std::fputs("\r\n", file_);
    std::fflush(file_);
}

bool ErrorReportFile::WriteEntry(std::int32_t file_segment_number, std::int32_t group_segment_number,
                                 std::int32_t group_number, const std::string& loop_level,
                                 const std::string& message, const std::string& detail) {
    if (!file_) {
        file_ = std::fopen(path_.c_str(), "wb");
        if (!file_) return false;
    }
    write_line("");
    write_line("Segment Number: " + std::to_string(file_segment_number));
    if (group_number > 1) {
        write_line("Segment Number: " + std::to_string(group_segment_number) +
                   " in Functional Group (GS-GE) " + std::to_string(group_number));
    }
    if (!loop_level.empty()) write_line("Current Loop Level: " + loop_level);
    write_line("");
    write_line(message);
    if (!detail.empty()) write_line(detail);
    return true;
}

void ErrorReportFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace statrep
