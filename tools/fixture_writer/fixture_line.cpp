// Splitting a fixture line into its record ID and pieces. Pieces are separated by "|"
// outside double quotes; a value that starts with a double quote runs to the closing
// quote, with "" standing for one literal quote inside it.
#include "tools/fixture_writer/fixture_line.h"

#include "tools/fixture_writer/fixture_error.h"

namespace fixture {

namespace {

constexpr std::string_view kRawPrefix = "RAW ";
constexpr size_t kMaxNumberDigits = 6;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && is_blank(text[first])) ++first;
    size_t last = text.size();
    while (last > first && is_blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// Reads pieces of one line from left to right.
class PieceReader {
public:
    PieceReader(std::string_view line, unsigned line_number)
        : line_(line), line_number_(line_number) {}

    bool at_end() const { return pos_ >= line_.size(); }

    // The record ID: everything up to the first "|" or the end, trimmed.
    std::string read_record_id() {
        size_t bar = line_.find('|');
        std::string_view id = trim(line_.substr(0, bar));
        pos_ = bar == std::string_view::npos ? line_.size() : bar;
        if (id.empty()) fail("the line does not start with a record ID");
        return std::string(id);
    }

    // One "|"-introduced piece: "N=value" or "@OFFSET=value".
    FixturePiece read_piece() {
        ++pos_;  // the "|"
        size_t piece_start = pos_;
        size_t equals = pos_;
        while (equals < line_.size() && line_[equals] != '=' && line_[equals] != '|') ++equals;
        std::string_view key = trim(line_.substr(pos_, equals - pos_));
        if (equals >= line_.size() || line_[equals] != '=') {
            if (key.empty()) fail("empty piece (two \"|\" in a row, or a \"|\" at the end)");
            fail("piece \"" + std::string(key) + "\" is not N=value or @OFFSET=value");
        }
        FixturePiece piece;
        read_key(key, piece);
        pos_ = equals + 1;
        piece.value = read_value();
        piece.text = std::string(trim(line_.substr(piece_start, pos_ - piece_start)));
        return piece;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw FixtureError(line_number_, problem); }

    void read_key(std::string_view key, FixturePiece& piece) const {
        std::string_view digits = key;
        piece.target = FixturePiece::Target::kField;
        if (!key.empty() && key.front() == '@') {
            piece.target = FixturePiece::Target::kOffset;
            digits = key.substr(1);
        }
        bool numeric = !digits.empty() && digits.size() <= kMaxNumberDigits;
        for (char c : digits) numeric = numeric && c >= '0' && c <= '9';
        if (!numeric) {
            fail("\"" + std::string(key) + "\" before \"=\" is neither a field number nor @OFFSET");
        }
        unsigned number = 0;
        for (char c : digits) number = number * 10 + static_cast<unsigned>(c - '0');
        piece.position = number;
    }

    // The value after "=": quoted (blanks and "|" kept) or unquoted (trimmed, up to "|").
    std::string read_value() {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ < line_.size() && line_[pos_] == '"') return read_quoted_value();
        size_t bar = line_.find('|', pos_);
        if (bar == std::string_view::npos) bar = line_.size();
        std::string value(trim(line_.substr(pos_, bar - pos_)));
        pos_ = bar;
        return value;
    }

    std::string read_quoted_value() {
        std::string value;
        ++pos_;  // the opening quote
        for (;;) {
            if (pos_ >= line_.size()) fail("a quoted value is not closed");
            char c = line_[pos_++];
            if (c != '"') {
                value += c;
            } else if (pos_ < line_.size() && line_[pos_] == '"') {
                value += '"';
                ++pos_;
            } else {
                break;
            }
        }
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ < line_.size() && line_[pos_] != '|') {
            fail("text after the closing quote of a value (quote the whole value)");
        }
        return value;
    }

    std::string_view line_;
    unsigned line_number_;
    size_t pos_ = 0;
};

}  // namespace

FixtureLine parse_fixture_line(std::string_view line, unsigned line_number) {
    FixtureLine result;
    if (line.substr(0, kRawPrefix.size()) == kRawPrefix) {
        result.kind = FixtureLine::Kind::kRaw;
        result.raw_text = std::string(line.substr(kRawPrefix.size()));
        return result;
    }
    std::string_view content = trim(line);
    if (content.empty() || content.front() == '#') return result;

    PieceReader reader(line, line_number);
    result.kind = FixtureLine::Kind::kRecord;
    result.record_id = reader.read_record_id();
    while (!reader.at_end()) result.pieces.push_back(reader.read_piece());
    return result;
}

}  // namespace fixture
