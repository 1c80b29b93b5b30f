// Setting one field of a fixture's record line.
#include "fixture_edit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "x12_checker.h"

namespace test_support {

std::string with_field(std::string_view fixture, std::string_view record_id, unsigned field, std::string_view value) {
    std::string text(fixture);
    const std::string opening = std::to_string(field) + "=";
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(begin, end - begin);
        bool is_record = line.compare(0, record_id.size(), record_id) == 0 && line.size() > record_id.size() &&
                         line[record_id.size()] == ' ';
        if (is_record) {
            size_t at = line.find(" | " + opening);
            if (at != std::string::npos) {
                // A quoted value may hold the separator: the piece ends after its closing quote.
                size_t value_at = at + 3 + opening.size();
                size_t search_from = value_at;
                if (value_at < line.size() && line[value_at] == '"') search_from = line.find('"', value_at + 1);
                size_t next = line.find(" | ", search_from == std::string::npos ? value_at : search_from);
                line.erase(at, next == std::string::npos ? std::string::npos : next - at);
            }
            bool quoted = value.empty() || value.front() == ' ' || value.back() == ' ' ||
                          value.find('|') != std::string_view::npos;
            line += " | " + opening + (quoted ? "\"" + std::string(value) + "\"" : std::string(value));
            text.replace(begin, end - begin, line);
            return text;
        }
        begin = end + 1;
    }
    throw std::invalid_argument("no fixture line for record " + std::string(record_id));
}

void expect_damaged_field_segments(const ConversionResult& result, const DamagedFieldCase& c) {
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    std::string segments = x12check::lines_starting_with(
        result.output, {c.segment_id, c.other_segment_id.empty() ? c.segment_id : c.other_segment_id});
    EXPECT_EQ(segments, c.expected);
}

}  // namespace test_support
