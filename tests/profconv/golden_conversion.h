// End-to-end checks shared by the golden tests: convert a fixture, require success and a
// well-formed interchange, compare with the golden file, and pick segments out of the
// one-segment-per-line text for focused assertions.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion_harness.h"
#include "x12_checker.h"

namespace profconv_test {

// The output of the fixture as one segment per line, after checking the exit code, the
// X12 checker and the golden file tests/profconv/golden/<golden_name>.txt.
inline std::string convert_and_compare_golden(std::string_view fixture, const std::string& golden_name) {
    std::string lines = test_support::successful_output_lines(convert_fixture(fixture));
    expect_golden(golden_name, lines);
    return lines;
}

inline std::vector<std::string> split_lines(const std::string& lines) {
    std::vector<std::string> result;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The segments (lines) whose ID is the given one, in output order.
inline std::vector<std::string> segments_with_id(const std::string& lines, std::string_view id) {
    std::vector<std::string> result;
    for (const std::string& line : split_lines(lines)) {
        if (line.size() > id.size() && line.compare(0, id.size(), id) == 0 && line[id.size()] == '*') {
            result.push_back(line);
        }
    }
    return result;
}

// The element at a 1-based position of a segment line ("" when absent).
inline std::string element_of(const std::string& segment, size_t position) {
    size_t start = 0;
    for (size_t i = 0; i < position; ++i) {
        start = segment.find('*', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    return segment.substr(start, segment.find('*', start) - start);
}

}  // namespace profconv_test
