// Golden-file helpers: an interchange shown one segment per line, and joined back.
#include <optional>
#include <stdexcept>

#include "tests/support/x12_checker.h"
#include "tests/support/x12_delimiters.h"

namespace x12check {

namespace {

// Replaces every `from` that ends a piece with `to`; a last piece without `from` stays.
std::string replace_piece_ends(std::string_view text, char from, std::string_view to) {
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    size_t start = 0;
    size_t end;
    while ((end = text.find(from, start)) != std::string_view::npos) {
        result.append(text.substr(start, end - start));
        result.append(to);
        start = end + 1;
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace

std::string segments_to_lines(std::string_view bytes) {
    if (bytes.empty()) return std::string();
    std::optional<Delimiters> delimiters = read_isa_delimiters(bytes);
    if (!delimiters) throw std::invalid_argument("segments_to_lines: the data has no ISA segment");
    // Each interchange ends its segments with the terminator its own ISA declares.
    std::string lines;
    lines.reserve(bytes.size() + bytes.size() / 8);
    size_t start = 0;
    while (start < bytes.size()) {
        std::string_view rest = bytes.substr(start);
        if (rest.substr(0, 3) == "ISA") {
            if (std::optional<Delimiters> next = read_isa_delimiters(rest)) delimiters = next;
        }
        size_t end = rest.find(delimiters->terminator);
        if (end == std::string_view::npos) {
            lines.append(rest);
            break;
        }
        lines.append(rest.substr(0, end));
        lines.push_back('\n');
        start += end + 1;
    }
    return lines;
}

size_t count_lines(std::string_view lines) {
    size_t count = 0;
    for (char c : lines) count += c == '\n';
    return count;
}

std::string lines_starting_with(std::string_view bytes, std::initializer_list<std::string_view> prefixes) {
    return lines_with_prefixes(segments_to_lines(bytes), prefixes);
}

std::string lines_to_segments(std::string_view text, char terminator) {
    if (terminator == '\n') return std::string(text);
    return replace_piece_ends(text, '\n', std::string_view(&terminator, 1));
}

std::string lines_with_prefixes(std::string_view lines, std::initializer_list<std::string_view> prefixes) {
    std::string picked;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string_view::npos) end = lines.size();
        std::string_view line = lines.substr(start, end - start);
        for (std::string_view prefix : prefixes) {
            if (line.substr(0, prefix.size()) == prefix) {
                picked.append(line);
                picked.push_back('\n');
                break;
            }
        }
        start = end + 1;
    }
    return picked;
}

}  // namespace x12check
