// The directory summary mode: one summary line per listed file into the output file, and the
// result rules of /DIR_ONE and /DIR_ALL.
#include "statrep/summary/directory_summary.h"

#include <fstream>

#include "statrep/platform/platform.h"
#include "statrep/summary/file_summary.h"
#include "statrep/summary/summary_line.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

int WriteDirectorySummary(InputFileHandling& input, const std::string& directory,
                          const std::string& output_path, bool all_files,
                          const std::vector<std::string>& names) {
    std::string folder = platform::WithTrailingSeparator(Trim(directory));
    std::ofstream output(output_path, std::ios::binary | std::ios::trunc);
    if (!output) return input.Errors().Fail(kExitOutputFailed, messages::OutputFileFailed(output_path));

    int file_result = kExitSuccess;
    int lines_written = 0;
    for (const std::string& name : names) {
        FileSummary summary;
        file_result = SummariseFile(input, folder + name, summary);
        // A file that failed gives no line, whatever it had counted before the failure.
        if (file_result == kExitSuccess && summary.AnyResponse()) {
            output << SummaryLine(summary, name) << kLineEnd;
            output.flush();
            ++lines_written;
        }
    }
    output.close();
    if (!output) return input.Errors().Fail(kExitOutputFailed, messages::OutputFileFailed(output_path));

    if (all_files || lines_written > 0) return kExitSuccess;
    return file_result;
}

}  // namespace statrep
