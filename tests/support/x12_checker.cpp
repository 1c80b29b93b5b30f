// The well-formedness check of an X12 interchange: segment syntax, the envelope nesting
// ISA > GS > ST..SE > GE > IEA, the counts and control numbers of the trailers, the HL
// numbering and parent links of each transaction set, and the types of the elements.
#include "tests/support/x12_checker.h"

#include <optional>

#include "tests/support/x12_delimiters.h"
#include "tests/support/x12_element_types.h"

namespace x12check {

namespace {

// One segment of the input: its 1-based position and its text without terminator.
struct Segment {
    size_t number = 0;
    std::string_view text;
    std::vector<std::string_view> elements;  // [0] is the segment ID

    std::string_view id() const { return elements[0]; }
    std::string_view element(size_t n) const {
        return n < elements.size() ? elements[n] : std::string_view();
    }
};

std::optional<long> parse_count(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool is_valid_segment_id(std::string_view id) {
    if (id.size() < 2 || id.size() > 3) return false;
    for (char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

std::string in_quotes(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out += '"';
    return out;
}

// Walks the segments in order, keeping the open envelope levels and their counts.
class EnvelopeChecker {
public:
    EnvelopeChecker(const Delimiters& delimiters, std::vector<std::string>& problems)
        : delimiters_(delimiters), problems_(problems) {}

    void check(const Segment& segment) {
        std::string_view id = segment.id();
        if (id == "ISA") {
            open_interchange(segment);
        } else if (id == "GS") {
            open_group(segment);
        } else if (id == "ST") {
            open_set(segment);
        } else if (id == "SE") {
            close_set(segment);
        } else if (id == "GE") {
            close_group(segment);
        } else if (id == "IEA") {
            close_interchange(segment);
        } else {
            inner_segment(segment);
        }
    }

    void finish() {
        if (level_ == Level::kOutside) return;
        static constexpr const char* kOpenLevel[] = {"", "an interchange", "a functional group",
                                                     "a transaction set"};
        problems_.push_back("the data ends inside " +
                            std::string(kOpenLevel[static_cast<int>(level_)]) +
                            " (a closing SE, GE or IEA is missing)");
    }

private:
    enum class Level { kOutside, kInterchange, kGroup, kSet };

    void report(const Segment& segment, const std::string& problem) {
        problems_.push_back("segment " + std::to_string(segment.number) + " (" +
                            std::string(segment.id()) + "): " + problem);
    }

    void expect_level(const Segment& segment, Level expected, const char* where) {
        if (level_ != expected) report(segment, std::string("must stand ") + where);
    }

    void check_count(const Segment& segment, const char* name, std::string_view text,
                     long expected, const char* holder, const char* things) {
        std::optional<long> count = parse_count(text);
        if (!count) {
            report(segment, std::string(name) + " " + in_quotes(text) + " is not a count");
        } else if (*count != expected) {
            report(segment, std::string(name) + " is " + std::to_string(*count) + " but " + holder +
                                " has " + std::to_string(expected) + " " + things);
        }
    }

    void check_control(const Segment& segment, const char* name, std::string_view text,
                       const char* opener_name, const std::string& opener_text) {
        if (text != opener_text) {
            report(segment, std::string(name) + " " + in_quotes(text) + " does not match " +
                                opener_name + " " + in_quotes(opener_text));
        }
    }

    void open_interchange(const Segment& segment) {
        expect_level(segment, Level::kOutside, "outside any interchange");
        for (const std::string& problem : isa_problems(segment.text, delimiters_)) {
            report(segment, problem);
        }
        level_ = Level::kInterchange;
        isa13_ = std::string(segment.element(13));
        groups_ = 0;
        group_controls_.clear();
    }

    void open_group(const Segment& segment) {
        expect_level(segment, Level::kInterchange, "inside an interchange, outside any group");
        level_ = Level::kGroup;
        gs06_ = std::string(segment.element(6));
        gs08_ = std::string(segment.element(8));
        sets_ = 0;
        ++groups_;
        for (const std::string& earlier : group_controls_) {
            if (earlier == gs06_) {
                report(segment, "GS06 " + in_quotes(gs06_) +
                                    " repeats the control number of an earlier group of this interchange");
                break;
            }
        }
        group_controls_.push_back(gs06_);
    }

    void open_set(const Segment& segment) {
        expect_level(segment, Level::kGroup, "inside a functional group, outside any set");
        level_ = Level::kSet;
        st02_ = std::string(segment.element(2));
        // ST03 (5010) names the implementation guide, which GS08 names for the group.
        std::string_view st03 = segment.element(3);
        if (!st03.empty() && st03 != gs08_) {
            report(segment, "ST03 " + in_quotes(st03) + " differs from GS08 " + in_quotes(gs08_));
        }
        set_segments_ = 1;
        hl_numbers_.clear();
        last_hl_ = 0;
        ++sets_;
    }

    void close_set(const Segment& segment) {
        expect_level(segment, Level::kSet, "at the end of a transaction set");
        ++set_segments_;
        check_count(segment, "SE01", segment.element(1), set_segments_,
                    "the transaction set",
                    "segments from ST to SE");
        check_control(segment, "SE02", segment.element(2), "ST02", st02_);
        level_ = Level::kGroup;
    }

    void close_group(const Segment& segment) {
        expect_level(segment, Level::kGroup, "at the end of a functional group");
        check_count(segment, "GE01", segment.element(1), sets_,
                    "the group",
                    "transaction sets");
        check_control(segment, "GE02", segment.element(2), "GS06", gs06_);
        level_ = Level::kInterchange;
    }

    void close_interchange(const Segment& segment) {
        expect_level(segment, Level::kInterchange, "at the end of an interchange");
        check_count(segment, "IEA01", segment.element(1), groups_,
                    "the interchange",
                    "functional groups");
        check_control(segment, "IEA02", segment.element(2), "ISA13", isa13_);
        level_ = Level::kOutside;
    }

    void inner_segment(const Segment& segment) {
        if (level_ != Level::kSet) {
            report(segment, "stands outside a transaction set");
            return;
        }
        ++set_segments_;
        if (segment.id() == "HL") check_hl(segment);
    }

    // HL01 counts 1, 2, 3... within the set; HL02 is empty or names an earlier HL01.
    void check_hl(const Segment& segment) {
        std::string_view hl01 = segment.element(1);
        std::string_view hl02 = segment.element(2);
        long expected = last_hl_ + 1;
        std::optional<long> number = parse_count(hl01);
        if (!number || *number != expected || hl01 != std::to_string(expected)) {
            report(segment, "HL01 " + in_quotes(hl01) + " but the next HL number is " +
                                in_quotes(std::to_string(expected)));
        }
        last_hl_ = number ? *number : expected;
        if (!hl02.empty()) {
            bool earlier = false;
            for (const std::string& seen : hl_numbers_) earlier = earlier || seen == hl02;
            if (!earlier) {
                report(segment, "HL02 " + in_quotes(hl02) +
                                    " does not name an earlier HL of this transaction set");
            }
        }
        hl_numbers_.emplace_back(hl01);
    }

    const Delimiters& delimiters_;
    std::vector<std::string>& problems_;
    Level level_ = Level::kOutside;
    std::string isa13_, gs06_, gs08_, st02_;
    long groups_ = 0, sets_ = 0, set_segments_ = 0, last_hl_ = 0;
    std::vector<std::string> hl_numbers_;
    std::vector<std::string> group_controls_;  // GS06 of the groups of the interchange
};

std::string where(const Segment& segment) {
    return "segment " + std::to_string(segment.number) + " (" + std::string(segment.id()) + "): ";
}

void check_delimiters_distinct(const Segment& isa, const Delimiters& d, std::vector<std::string>& problems) {
    std::vector<char> all{d.element, d.component, d.terminator};
    if (d.has_repetition) all.push_back(d.repetition);
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (all[i] == all[j]) {
                problems.push_back(where(isa) + "declares the same character " + in_quotes({&all[i], 1}) +
                                   " for two delimiters");
                return;
            }
        }
    }
}

// A CR or LF in an interchange is an error unless its ISA made it a delimiter. Counted over
// the bytes of one interchange and reported when the next ISA or the end of data comes.
class LineBreakTally {
public:
    void start(const Delimiters& delimiters) { delimiters_ = delimiters; }

    void add(std::string_view bytes, size_t offset) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            for (int kind = 0; kind < 2; ++kind) {
                if (bytes[i] != kBreaks[kind] || is_delimiter(kBreaks[kind])) continue;
                if (counts_[kind]++ == 0) first_[kind] = offset + i;
            }
        }
    }

    void report(std::vector<std::string>& problems) {
        for (int kind = 0; kind < 2; ++kind) {
            if (counts_[kind] == 0) continue;
            problems.push_back(std::string(kind == 0 ? "CR" : "LF") + " at byte offset " +
                               std::to_string(first_[kind]) + " (" + std::to_string(counts_[kind]) +
                               " in all) is not a delimiter");
            counts_[kind] = 0;
        }
    }

private:
    static constexpr char kBreaks[2] = {'\r', '\n'};

    bool is_delimiter(char c) const {
        const Delimiters& d = delimiters_;
        return c == d.element || c == d.component || c == d.terminator || (d.has_repetition && c == d.repetition);
    }

    Delimiters delimiters_;
    size_t counts_[2] = {0, 0};
    size_t first_[2] = {0, 0};
};

// Syntax of one segment apart from the envelope: ID, trailing separator, repetition
// separator under 5010, at least one data element and none of blanks only, and the
// types of the typed elements.
void check_segment_syntax(const Segment& segment, const Delimiters& d, std::vector<std::string>& problems) {
    std::string prefix = where(segment);
    if (!is_valid_segment_id(segment.id())) {
        problems.push_back(prefix + "segment ID is not 2-3 upper-case letters or digits");
    }
    if (segment.text.back() == d.element) {
        problems.push_back(prefix + "ends with an element separator");
    }
    std::vector<std::string> type_problems;
    check_element_types(segment.elements, d.component, type_problems);
    for (const std::string& problem : type_problems) problems.push_back(prefix + problem);
    if (segment.id() == "ISA") return;  // fixed widths, blank-padded, checked apart
    if (d.has_repetition) {
        for (size_t n = 1; n < segment.elements.size(); ++n) {
            if (segment.elements[n].find(d.repetition) != std::string_view::npos) {
                problems.push_back(prefix + "element " + std::to_string(n) + " holds the repetition separator " +
                                   in_quotes({&d.repetition, 1}));
            }
        }
    }
    bool has_data = false;
    for (size_t n = 1; n < segment.elements.size(); ++n) has_data = has_data || !is_blank(segment.elements[n]);
    if (!has_data) {
        problems.push_back(prefix + "has no data element");
        return;
    }
    for (size_t n = 1; n < segment.elements.size(); ++n) {
        std::string_view value = segment.elements[n];
        if (!value.empty() && is_blank(value)) {
            problems.push_back(prefix + element_name(segment.id(), n) + " " + in_quotes(value) + " is only blanks");
        }
    }
}

// The delimiters of the ISA that starts at bytes, when a segment there is an ISA.
std::optional<Delimiters> isa_at(std::string_view bytes) {
    if (bytes.substr(0, 3) != "ISA") return std::nullopt;
    return read_isa_delimiters(bytes);
}

}  // namespace

std::vector<std::string> check_x12(std::string_view bytes) {
    std::vector<std::string> problems;
    if (bytes.empty()) return problems;
    std::optional<Delimiters> first = read_isa_delimiters(bytes);
    if (!first) {
        problems.push_back("the data does not start with an ISA segment of 16 elements");
        return problems;
    }
    // Each interchange is read with the delimiters of its own ISA.
    Delimiters delimiters = *first;
    LineBreakTally line_breaks;
    line_breaks.start(delimiters);
    EnvelopeChecker envelope(delimiters, problems);
    size_t start = 0;
    size_t number = 0;
    while (start < bytes.size()) {
        std::optional<Delimiters> next = isa_at(bytes.substr(start));
        if (next) {
            line_breaks.report(problems);
            delimiters = *next;
            line_breaks.start(delimiters);
        }
        size_t end = bytes.find(delimiters.terminator, start);
        if (end == std::string_view::npos) {
            line_breaks.add(bytes.substr(start), start);
            problems.push_back(std::to_string(bytes.size() - start) + " characters after the last segment terminator");
            break;
        }
        line_breaks.add(bytes.substr(start, end + 1 - start), start);
        Segment segment;
        segment.number = ++number;
        segment.text = bytes.substr(start, end - start);
        start = end + 1;
        if (segment.text.empty()) {
            problems.push_back("segment " + std::to_string(segment.number) +
                               " is empty (two segment terminators in a row)");
            continue;
        }
        segment.elements = split_elements(segment.text, delimiters.element);
        if (next) check_delimiters_distinct(segment, delimiters, problems);
        check_segment_syntax(segment, delimiters, problems);
        envelope.check(segment);
    }
    line_breaks.report(problems);
    envelope.finish();
    return problems;
}

}  // namespace x12check
