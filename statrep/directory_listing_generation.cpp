#include "statrep/directory_listing_generation.h"

#include <exception>

#include "statrep/platform.h"
#include "statrep/string_utilities.h"

namespace statrep {

int WriteDirectorySummary(InputFileHandling& input, const std::string& directory,
                          const std::string& /*output_path*/, bool all_files,
                          const std::vector<std::string>& names) {
    std::string folder = Trim(directory);
    if (!folder.empty() && folder.back() != platform::kDirectorySeparator) {
        folder += platform::kDirectorySeparator;
    }
    int file_result = kExitSuccess;
    for (const std::string& name : names) {
        X12Reader& reader = input.Reader();
        try {
            reader.OpenInput(folder + name);
            file_result = ValidateEnvelopes(reader, input.Envelopes());
        } catch (const std::exception&) {
            file_result = input.Errors().Fail(
                kExitInvalidFile, "Input file '" + reader.InputName() + " is not a valid " +
                                      "ANSI-277 file (unexpected exception)");
        }
        reader.CloseInput();
    }
    if (!all_files && file_result != kExitSuccess) return file_result;
    return input.Errors().Fail(kExitModeNotAvailable,
                               messages::ModeNotAvailable(all_files ? "/DIR_ALL" : "/DIR_ONE"));
}

}  // namespace statrep
