// The delimiters of an X12 interchange as its ISA segment declares them, and the
// fixed-width checks of an ISA segment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace x12check {

struct Delimiters {
    char element = '*';
    char component = '>';
    char terminator = '~';
    bool has_repetition = false;  // only under 5010 (ISA12 "00501")
    char repetition = 0;
};

// Reads the delimiters from an ISA at the start of bytes: element separator after "ISA",
// then the 16th element separator, ISA16 (component separator) and the terminator right
// after it. nullopt when bytes do not start with "ISA" or end before the terminator.
std::optional<Delimiters> read_isa_delimiters(std::string_view bytes);

// The pieces of a segment split on the element separator (piece 0 is the segment ID).
std::vector<std::string_view> split_elements(std::string_view segment, char element_separator);

// Problems of one ISA segment text (without its terminator): 16 elements of the fixed
// widths and 106 characters with the terminator.
std::vector<std::string> isa_problems(std::string_view segment, const Delimiters& delimiters);

}  // namespace x12check
