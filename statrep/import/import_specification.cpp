// Loading the import field specification ANSI277.IMP: comment lines, the fixed columns of an
// entry line, and the status index before "_".
#include "statrep/import/import_specification.h"

#include <cstdio>
#include <sstream>

#include "statrep/platform/platform.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Columns first..last (1-based) of a line; short lines give short or empty texts.
std::string columns(const std::string& line, size_t first, size_t last) {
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
    bool first_line = true;
    while (std::getline(in, line)) {
        if (first_line && line.starts_with(kUtf8ByteOrderMark)) line.erase(0, kUtf8ByteOrderMark.size());
        first_line = false;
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
            if (!parse_index(paths.substr(0, underscore), entry.StatusIndex)) return false;
            entry.PathList = paths.substr(underscore + 1);
        }
        specification.push_back(std::move(entry));
    }
    return !in.bad();
}

bool LoadImportSpecification(ImportSpecification& specification) {
    std::string path = platform::FindFixedName("", kImportSpecificationFile);
    // Only a regular file is opened: a FIFO or device of that name fails without blocking.
    std::FILE* file = platform::OpenRegularFileForReading(path);
    if (!file) return false;
    std::string text;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    bool read_failed = std::ferror(file) != 0;
    std::fclose(file);
    if (read_failed) return false;
    std::istringstream in(text);
    return ParseImportSpecification(in, specification);
}

}  // namespace statrep
