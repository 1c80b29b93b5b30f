// Reading the delimiters out of an ISA segment and checking its fixed element widths.
#include "tests/support/x12_delimiters.h"

#include <array>
#include <cstdio>

namespace x12check {

namespace {

constexpr size_t kIsaElements = 16;
constexpr size_t kIsaLengthWithTerminator = 106;
constexpr std::array<size_t, kIsaElements> kIsaWidths = {2, 10, 2, 10, 2, 15, 2, 15,
                                                         6, 4,  1, 5, 9,  1, 1, 1};
constexpr std::string_view kVersion5010 = "00501";

std::string isa_element_name(size_t number) {
    char name[8];
    std::snprintf(name, sizeof name, "ISA%02zu", number);
    return name;
}

}  // namespace

std::vector<std::string_view> split_elements(std::string_view segment, char element_separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t next = segment.find(element_separator, start);
        if (next == std::string_view::npos) {
            pieces.push_back(segment.substr(start));
            return pieces;
        }
        pieces.push_back(segment.substr(start, next - start));
        start = next + 1;
    }
}

std::optional<Delimiters> read_isa_delimiters(std::string_view bytes) {
    if (bytes.size() < 4 || bytes.substr(0, 3) != "ISA") return std::nullopt;
    Delimiters delimiters;
    delimiters.element = bytes[3];
    size_t separators = 0;
    size_t pos = 3;
    for (; pos < bytes.size(); ++pos) {
        if (bytes[pos] == delimiters.element && ++separators == kIsaElements) break;
    }
    if (pos + 2 >= bytes.size()) return std::nullopt;
    delimiters.component = bytes[pos + 1];
    delimiters.terminator = bytes[pos + 2];
    std::vector<std::string_view> pieces = split_elements(bytes.substr(0, pos), delimiters.element);
    if (pieces.size() > 12 && pieces[12] == kVersion5010 && pieces[11].size() == 1) {
        delimiters.has_repetition = true;
        delimiters.repetition = pieces[11][0];
    }
    return delimiters;
}

std::vector<std::string> isa_problems(std::string_view segment, const Delimiters& delimiters) {
    std::vector<std::string> problems;
    if (segment.size() + 1 != kIsaLengthWithTerminator) {
        problems.push_back("ISA is " + std::to_string(segment.size() + 1) +
                           " characters including its terminator, not 106");
    }
    std::vector<std::string_view> pieces = split_elements(segment, delimiters.element);
    if (pieces.size() != kIsaElements + 1) {
        problems.push_back("ISA has " + std::to_string(pieces.size() - 1) + " elements, not 16");
    }
    for (size_t number = 1; number < pieces.size() && number <= kIsaElements; ++number) {
        size_t width = kIsaWidths[number - 1];
        if (pieces[number].size() != width) {
            problems.push_back(isa_element_name(number) + " is " +
                               std::to_string(pieces[number].size()) + " characters, not " +
                               std::to_string(width));
        }
    }
    return problems;
}

}  // namespace x12check
