// The failure state of one statrep run: the one stored last message, the exit code and the
// error report file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "statrep/errors/error_report_file.h"
#include "statrep/errors/exit_codes.h"
#include "statrep/errors/messages.h"

namespace statrep {

// The failure state of one run: the last message (a later message replaces an earlier one),
// the exit code that the exit handler returns, and the error report file. One instance per
// run, passed by reference to every module that can fail.
class RunErrors {
public:
    // The error report file is ANSI277.ERR in the current directory unless a path is given.
    explicit RunErrors(std::string error_report_path = kErrorReportFileName)
        : error_report_(std::move(error_report_path)) {}
    RunErrors(const RunErrors&) = delete;
    RunErrors& operator=(const RunErrors&) = delete;

    void SetLastMessage(std::string text) { last_message_ = std::move(text); }
    const std::string& GetLastMessage() const { return last_message_; }

    void SetExitCode(int code) { exit_code_ = code; }
    int ExitCode() const { return exit_code_; }

    // Stores the message and returns the code, for `return errors.Fail(12, ...)`.
    int Fail(int code, std::string text) {
        SetLastMessage(std::move(text));
        return code;
    }

    // One entry of the error report file. When the file cannot be created the entry is
    // dropped, the last message says so and the exit code becomes 16; the mode's own result
    // replaces both when the mode ends.
    void WriteErrorEntry(std::int32_t file_segment_number, std::int32_t group_segment_number,
                         std::int32_t group_number, const std::string& loop_level,
                         const std::string& message, const std::string& detail = std::string()) {
        if (!error_report_.WriteEntry(file_segment_number, group_segment_number, group_number,
                                      loop_level, message, detail)) {
            SetLastMessage(messages::kErrorReportCreate);
            SetExitCode(kExitErrorReport);
        }
    }
    void CloseErrorReport() { error_report_.Close(); }
    bool ErrorReportOpen() const { return error_report_.IsOpen(); }

private:
    std::string last_message_;
    int exit_code_ = kExitSuccess;
    ErrorReportFile error_report_;
};

}  // namespace statrep
