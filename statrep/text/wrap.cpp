// Word wrapping of code descriptions for the report.
#include "statrep/text/wrap.h"

#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

// The window of break candidates reaches this many positions below the width.
constexpr std::size_t kBreakWindow = 10;

bool is_break_character(char c) { return c == ' ' || c == '-'; }

// The 1-based break position in `rest` (longer than width): the lowest position from
// width - 10 to width that holds a blank or a hyphen, else width. Position 1 is never a
// break, so every line takes at least one character off the rest.
std::size_t break_position(const std::string& rest, std::size_t width) {
    std::size_t lowest = width > kBreakWindow ? width - kBreakWindow : 1;
    if (lowest < 2) lowest = 2;
    for (std::size_t position = lowest; position <= width; ++position) {
        if (is_break_character(rest[position - 1])) return position;
    }
    return width;
}

}  // namespace

WrappedText WrapText(std::string_view text, std::size_t width) {
    WrappedText result;
    if (width < 2) width = 2;
    result.count = 1;
    std::string rest = Trim(text);
    while (rest.size() > width) {
        std::size_t position = break_position(rest, width);
        result.lines[static_cast<std::size_t>(result.count - 1)] = Trim(rest.substr(0, position - 1));
        rest.erase(0, position - 1);
        ++result.count;
        if (result.count > kMaxWrappedLines) return result;
    }
    result.lines[static_cast<std::size_t>(result.count - 1)] = Trim(rest);
    return result;
}

}  // namespace statrep
