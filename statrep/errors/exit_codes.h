// The exit codes of statrep, which the billing product reads to tell how a run ended.
#pragma once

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

}  // namespace statrep
