// Word wrapping of code descriptions for the report: up to ten lines broken at a blank or a
// hyphen near the width.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace statrep {

// Up to ten wrapped lines of a description. `count` is the number of lines made, 11 when the
// text needed more than ten lines (the rest is dropped); callers treat 11 as 10.
inline constexpr int kMaxWrappedLines = 10;
struct WrappedText {
    std::array<std::string, kMaxWrappedLines> lines{};
    int count = 0;
    int LineCount() const { return count > kMaxWrappedLines ? kMaxWrappedLines : count; }
};
// Breaks the trimmed text into lines of at most width - 1 characters (the last line may be
// width long). A line breaks at the leftmost blank or hyphen among the positions width - 10
// to width of the rest, else hard at width; the blank or hyphen opens the next line.
WrappedText WrapText(std::string_view text, std::size_t width);

}  // namespace statrep
