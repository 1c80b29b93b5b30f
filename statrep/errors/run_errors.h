// The ErrorHandling module: the exit codes of statrep, the one stored last message of a run,
// and the error report file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "statrep/errors/error_report_file.h"

namespace statrep {

enum ExitCode : int {
    kExitSuccess = 0,
    kExitCodeTables = 2,          // engine start or status response code table open failed
    kExitUsage = 4,               // fewer than two parameters
    kExitInputMissing = 8,        // 277 file or directory not found, or the 277 file cannot be opened
    kExitOutputFailed = 10,       // the output file cannot be deleted or created
    kExitInvalidFile = 12,        // missing ISA, envelope, structure or load failure
    kExitRecovered = 14,          // a response could only be loaded after a recovery
    kExitErrorReport = 16,        // ANSI277.ERR cannot be created
    kExitFieldCount = 20,         // segment with too many elements
    kExitCharacterCount = 24,     // element too long
    kExitEndedPrematurely = 28,   // file ended inside a segment or an interchange header
    kExitImportSpecification = 30,// ANSI277.IMP cannot be loaded
    kExitUnexpected = 32,         // an unexpected exception ended the run
};

inline constexpr const char* kErrorReportFileName = "ANSI277.ERR";

// Fixed message texts and builders. Texts are compared exactly by the billing product.
namespace messages {
inline constexpr const char* kUsage = "Usage: STATREP.EXE SOURCE_277_FILE REPORT_OUTPUT_FILE";
inline constexpr const char* kEngineStart = "Unable to initialize Codebase database engine.";
inline constexpr const char* kStatusCodeTable = "Unable to open status response code table.";
inline constexpr const char* kImportSpecification = "Unable to load import field specification file.";
inline constexpr const char* kMessageCaption = "Statrep Message";
inline constexpr const char* kErrorReportCreate = "Cannot Open Error Report File ANSI277.ERR";

std::string InputFileMissing(const std::string& path);
std::string InputDirectoryMissing(const std::string& path);
std::string InputFileUnreadable(const std::string& path);
std::string OutputFileFailed(const std::string& path);
std::string Unexpected(const std::string& what);
}  // namespace messages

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
