// The message texts of statrep's failures that name no segment: fixed texts and builders for
// those that name a file or the unexpected error.
#pragma once

#include <string>

namespace statrep {

// Texts are compared exactly by the billing product.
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

}  // namespace statrep
