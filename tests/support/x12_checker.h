// Test support for the 837 output: a well-formedness checker for X12 interchanges
// (envelopes, counts, control numbers, HL links, delimiters) and the conversion between
// an interchange and a one-segment-per-line text used by golden files.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace x12check {

// Every problem found in the bytes, one readable sentence each naming the segment
// position (1-based) and ID; empty when the interchange is well formed. An empty input
// is well formed (a run with no claim writes nothing). Each interchange is read with the
// delimiters of its own ISA: element separator byte 3, component separator ISA16, segment
// terminator the byte after ISA16; under ISA12 "00501" ISA11 is the repetition separator.
// Amounts, quantities, counts, dates and times are checked against their X12 types.
std::vector<std::string> check_x12(std::string_view bytes);

// One segment per line: each segment (split on the terminator its interchange's ISA
// declares) followed by "\n". Bytes after the last terminator are kept as a last line without "\n". Empty
// input gives "". Throws std::invalid_argument when non-empty input has no ISA.
std::string segments_to_lines(std::string_view bytes);

// The lines of a one-segment-per-line text that begin with one of the prefixes (e.g.
// "PAT*"), in their order, each followed by "\n".
std::string lines_with_prefixes(std::string_view lines, std::initializer_list<std::string_view> prefixes);
// The segments of an interchange whose line (as segments_to_lines gives it) begins with
// one of the prefixes (e.g. "HI*"), one per line in output order.
std::string lines_starting_with(std::string_view bytes, std::initializer_list<std::string_view> prefixes);

// How many "\n"-ended lines a text holds.
size_t count_lines(std::string_view lines);

// The reverse: each "\n"-ended line followed by the terminator; a last line without
// "\n" is kept without a terminator.
std::string lines_to_segments(std::string_view text, char terminator);

// For EXPECT_TRUE / ASSERT_TRUE: fails listing every problem check_x12 finds.
::testing::AssertionResult IsWellFormedX12(std::string_view bytes);

}  // namespace x12check
