/*
 * Turns the fixed-column lines of the import specification into a table of entries and provides
 * the /IMPORT writer. LoadImportSpecification finds and opens the file and passes the stream to
 * ParseImportSpecification, which cuts each line by column and splits an optional status index
 * from the path. The writer uses neither the table nor the output stream: it validates the
 * envelopes and then reports the mode as not available.
 */
#include "statrep/import_file_creation.h"

#include <fstream>

#include "statrep/platform.h"
#include "statrep/string_utilities.h"

namespace statrep {

namespace {

// Columns first..last (1-based) of a line; short lines give short or empty texts.
std::string columns(const std::string& line, size_t first, size_t last) {
    // substr throws when its start lies past the end of the text, so a line that stops before the
    // first column is answered here.
    if (line.size() < first) return {};
    return line.substr(first - 1, last - first + 1);
}

bool parse_index(const std::string& text, std::int32_t& value) {
    std::string digits = Trim(text);
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative || (!digits.empty() && digits[0] == '+')) digits.erase(0, 1);
    std::int64_t number = DigitsValue(digits, -1, 1'000'000'000);
    if (number < 0) return false;
    value = static_cast<std::int32_t>(negative ? -number : number);
    return true;
}

}  // namespace

bool ParseImportSpecification(std::istream& in, ImportSpecification& specification) {
    specification.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '!') continue;
        TImportFieldsTableEntry entry;
        entry.FieldTitle = columns(line, 1, 49);
        entry.LoopList = columns(line, 50, 69);
        std::string paths = columns(line, 70, 119);
        size_t underscore = paths.find('_');
        if (underscore == std::string::npos) {
            entry.PathList = paths;
        } else {
            // With "2_" before the path, StatusIndex becomes 2 and the path is what follows the
            // underscore. A false return leaves the entries read so far in the table.
            if (!parse_index(paths.substr(0, underscore), entry.StatusIndex)) return false;
            entry.PathList = paths.substr(underscore + 1);
        }
        specification.push_back(std::move(entry));
    }
    // getline sets the fail state at a normal end of file too, so only bad() tells a read error
    // apart.
    return !in.bad();
}

bool LoadImportSpecification(ImportSpecification& specification) {
    std::string path = platform::FindFixedName("", kImportSpecificationFile);
    if (!platform::IsRegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    return ParseImportSpecification(in, specification);
}

int WriteImportFile(InputFileHandling& input, const ImportSpecification& /*specification*/,
                    std::ostream& /*output*/) {
    int result = ValidateEnvelopes(input.Reader(), input.Envelopes());
    if (result != kExitSuccess) return result;
    return input.Errors().Fail(kExitModeNotAvailable, messages::ModeNotAvailable("/IMPORT"));
}

}  // namespace statrep
