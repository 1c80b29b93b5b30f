// The X12 reader: delimiters from the ISA header, filtering of characters, segment limits,
// skipping, and the ends of files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "statrep/reader/x12_reader.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Isa;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// Joins the fields in use with "/", the identifier first: GS*HN*A becomes "GS/HN/A". Fields past
// Count are left out, so a segment with Count 0 gives the empty text.
std::string join_fields(const TAnsiRecord& record) {
    std::string text;
    for (int i = 0; i < record.Count; ++i) text += (i ? "/" : "") + record.Fields[static_cast<size_t>(i)];
    return text;
}

// Reads a whole file the way the envelope walk does, without checks: every interchange
// header, then segments up to its IEA. Gives "[version control] seg seg ..." and, on a
// failure, "!code message".
std::string trace_file(const std::string& path) {
    // The reader is built on this object and puts its messages there; it is declared first so that
    // it outlives the reader.
    RunErrors errors;
    X12Reader reader(errors);
    reader.OpenInput(path);
    std::string trace;
    // True for the first header alone, which lets the reader treat the start of the file, where a
    // byte-order mark may stand, differently from the place after an IEA.
    bool first = true;
    while (!reader.AtEnd()) {
        bool is_interchange = false;
        int result = reader.ReadInterchangeHeader(first, is_interchange);
        first = false;
        if (result) return trace + "!" + std::to_string(result) + " " + errors.GetLastMessage();
        // Code 0 without an interchange means that nothing but blanks or line breaks was left. A
        // file ending in "IEA*1~" and CR LF comes here, because AtEnd is still false after the
        // IEA.
        if (!is_interchange) break;
        trace += "[" + reader.InterchangeVersion() + " " + reader.InterchangeControlNumber() + "]";
        // The body runs first because the loop condition looks at the segment just read. AtEnd is
        // the second way out, for a file that stops after a terminated segment without reaching an
        // IEA.
        do {
            result = reader.ReadSegment();
            if (result) return trace + " !" + std::to_string(result) + " " + errors.GetLastMessage();
            trace += " " + join_fields(reader.CurrentSegment());
        } while (reader.CurrentSegment().Fields[0] != "IEA" && !reader.AtEnd());
    }
    return trace;
}

// The number of segments of a file of one or more interchanges, ISA headers not counted.
int count_segments(const std::string& path) {
    // Reads on past the interchange boundaries with a single reader, so the number it returns is
    // the sum over the file. The inner loop has no body: it ends at an IEA or at a failure code,
    // and the outer loop then asks for the next header.
    RunErrors errors;
    X12Reader reader(errors);
    reader.OpenInput(path);
    bool first = true;
    bool is_interchange = true;
    while (!reader.AtEnd() && reader.ReadInterchangeHeader(first, is_interchange) == 0 && is_interchange) {
        first = false;
        while (reader.ReadSegment() == 0 && reader.CurrentSegment().Fields[0] != "IEA") {
        }
    }
    return reader.FileSegmentNumber();
}

// Turns a text into its trace by way of a temporary file, since the reader opens its input by
// name.
std::string trace_text(const std::string& content) {
    TempDir dir;
    WriteFile(dir.file("in.277"), content);
    std::string trace = trace_file(dir.file("in.277"));
    // The messages name the file; make the traces independent of the directory.
    for (size_t at; (at = trace.find(dir.path() + "/")) != std::string::npos;) {
        // The extra 1 removes the slash after the directory, so "…/in.277" in a message becomes
        // plain "in.277". The loop repeats until no occurrence is left.
        trace.erase(at, dir.path().size() + 1);
    }
    return trace;
}

// One input and the trace it must give, in the notation of trace_file. The name becomes part of
// the test name, so it is limited to letters, digits and underscores.
struct ReaderCase {
    const char* name;
    std::string content;
    std::string expected;
};

// A complete header of 106 characters with version 00501 and control number 000000001; its traces
// therefore begin with "[00501 000000001]".
const std::string kIsa5010 = Isa();
// The longest element that is accepted. The cases add one more character to it to reach the
// overflow.
const std::string k256(256, 'A');

// Covers the normal path and its limits. A failure inside an interchange keeps the part of the
// trace read before it, while a failure in the first header leaves just the "!" part. An
// identifier that is itself too long cannot be named in the message, which is why that case
// expects a blank name and field 0.
std::vector<ReaderCase> reader_cases() {
    // Two inputs need care when edited. In the case for positions 104 and 105, CR becomes the
    // component separator and LF the terminator, so the CR in "HC\r99213" is kept as a delimiter
    // instead of being dropped as a control character. The text with a NUL is built with its
    // length, 19, because a plain C string would end at the NUL.
    return {
        {"segments_after_tilde_and_crlf", kIsa5010 + "\r\nGS*HN*A~\r\nIEA*1*000000001~\r\n",
         "[00501 000000001] GS/HN/A IEA/1/000000001"},
        {"other_control_character_first_is_no_isa", std::string(1, '\0') + kIsa5010 + "IEA*1~",
         "!12 Input file 'in.277' is not a valid ANSI-277 file (missing ISA segment)"},
        {"other_first_character_is_no_isa", "XSA*00~", 
         "!12 Input file 'in.277' is not a valid ANSI-277 file (missing ISA segment)"},
        {"file_of_two_characters_is_no_isa", "IS",
         "!12 Input file 'in.277' is not a valid ANSI-277 file (missing ISA segment)"},
        {"isa_split_over_lines", kIsa5010.substr(0, 50) + "\r\n" + kIsa5010.substr(50) + "IEA*1~",
         "[00501 000000001] IEA/1"},
        {"line_feed_as_segment_terminator",
         Isa('*', '^', "00501", "000000002", ':', '\n') + "GS*HN\nIEA*1\n",
         "[00501 000000002] GS/HN IEA/1"},
        {"line_break_inside_isa_before_position_104_dropped",
         Isa().substr(0, 103) + "\r\n" + Isa().substr(103) + "IEA*1~",
         "[00501 000000001] IEA/1"},
        {"cr_lf_on_positions_104_and_105_are_the_delimiters",
         Isa().substr(0, 104) + "\r\n" + "SVC*HC\r99213*1\nIEA*1\n",
         "[00501 000000001] SVC/HC\r99213/1 IEA/1"},
        {"caret_stays_in_4010_element", Isa('*', 'U', "00401") + "NM1*QC*1*O^BRIEN~IEA*1~",
         "[00401 000000001] NM1/QC/1/O^BRIEN IEA/1"},
        {"nul_is_no_delimiter_in_4010", Isa('*', 'U', "00401") + std::string("NM1*QC*OR\0CH~IEA*1~", 19),
         "[00401 000000001] NM1/QC/ORCH IEA/1"},
        {"repetition_separator_stays_in_5010_element", kIsa5010 + "STC*A1:20^A2:21*X~IEA*1~",
         "[00501 000000001] STC/A1:20^A2:21/X IEA/1"},
        {"accented_letter_dropped", kIsa5010 + "NM1*QC*1*M\xc3\xa9NARD~IEA*1~",
         "[00501 000000001] NM1/QC/1/MNARD IEA/1"},
        {"tab_and_control_characters_dropped", kIsa5010 + "NM1*\tQC*\x01" "1~IEA*1~",
         "[00501 000000001] NM1/QC/1 IEA/1"},
        {"unusual_delimiters", Isa('|', 'U', "00401", "000000003", '\\', '!') + "SVC|HC\\99213|5!IEA|1!",
         "[00401 000000003] SVC/HC\\99213/5 IEA/1"},
        {"terminator_above_126_is_kept_as_delimiter",
         Isa('*', '^', "00501", "000000004", ':', '\x85') + "GS*HN\x85IEA*1\x85",
         "[00501 000000004] GS/HN IEA/1"},
        {"twelve_elements_accepted", kIsa5010 + "STC*1*2*3*4*5*6*7*8*9*10*11*12~IEA*1~",
         "[00501 000000001] STC/1/2/3/4/5/6/7/8/9/10/11/12 IEA/1"},
        {"thirteen_elements_overflow", kIsa5010 + "STC*1*2*3*4*5*6*7*8*9*10*11*12*13~IEA*1~",
         "[00501 000000001] !20 Field count overflow: Segment STC"},
        {"element_of_256_accepted", kIsa5010 + "NM1*QC*1*" + k256 + "~IEA*1~",
         "[00501 000000001] NM1/QC/1/" + k256 + " IEA/1"},
        {"element_of_257_overflows", kIsa5010 + "NM1*QC*1*" + k256 + "B~IEA*1~",
         "[00501 000000001] !24 Character count overflow: Segment NM1 ; Field 3"},
        {"identifier_overflow_names_field_0", kIsa5010 + k256 + "X*1~",
         "[00501 000000001] !24 Character count overflow: Segment  ; Field 0"},
        {"no_final_terminator", kIsa5010 + "GS*HN~IEA*1*000000001",
         "[00501 000000001] GS/HN !28 Input file 'in.277' ended prematurely"},
        {"trailing_crlf_after_iea_is_harmless", kIsa5010 + "IEA*1~\r\n\r\n",
         "[00501 000000001] IEA/1"},
        {"file_ends_inside_isa_header", kIsa5010.substr(0, 60),
         "!28 Input file 'in.277' ended prematurely"},
        {"file_ends_after_isa_identifier", "ISA",
         "!28 Input file 'in.277' ended prematurely"},
        {"two_interchanges_take_their_own_delimiters",
         kIsa5010 + "IEA*1~\r\n" + Isa('|', 'U', "00401", "000000009", '\\', '!') + "GS|HN!IEA|1!",
         "[00501 000000001] IEA/1[00401 000000009] GS/HN IEA/1"},
        {"text_after_iea_is_no_isa", kIsa5010 + "IEA*1~\r\nJUNK",
         "[00501 000000001] IEA/1!12 Input file 'in.277' is not a valid ANSI-277 file (missing ISA segment)"},
    };
}

// What may stand before an ISA: a byte-order mark at the start of the file, then blanks and
// line breaks; before a later interchange blanks and line breaks too, whatever the delimiters.
std::vector<ReaderCase> front_cases() {
    // No bracketed part comes before the "!": the header is refused before a version or control
    // number is available.
    const std::string missing = "!12 Input file 'in.277' is not a valid ANSI-277 file (missing ISA segment)";
    const std::string read = "[00501 000000001] IEA/1";
    const std::string bom = "\xEF\xBB\xBF";
    // The mark counts when its three bytes are complete and stand at the very start: two of them,
    // or a blank in front, make the file one without ISA. Blanks and line breaks are passed over
    // in any number shown here, before the first header, between two interchanges and after the
    // last one.
    return {
        {"byte_order_mark", bom + kIsa5010 + "IEA*1~", read},
        {"blank_line", "\r\n" + kIsa5010 + "IEA*1~", read},
        {"blanks_tabs_and_line_feeds", "  \t\n \n" + kIsa5010 + "IEA*1~", read},
        {"byte_order_mark_then_blank_lines", bom + "\r\n\r\n" + kIsa5010 + "IEA*1~", read},
        {"byte_order_mark_cut_short", "\xEF\xBB" + kIsa5010 + "IEA*1~", missing},
        {"byte_order_mark_after_a_blank", " " + bom + kIsa5010 + "IEA*1~", missing},
        {"blanks_between_interchanges",
         kIsa5010 + "IEA*1~ \r\n  " + Isa('*', '^', "00501", "000000002") + "IEA*1~",
         "[00501 000000001] IEA/1[00501 000000002] IEA/1"},
        {"blanks_after_the_last_interchange", kIsa5010 + "IEA*1~  \r\n ", read},
        // A line feed that terminates segments is passed over before the next header too.
        {"line_feeds_after_a_line_feed_terminator",
         Isa('*', '^', "00501", "000000001", ':', '\n') + "IEA*1\n\n\n", read},
        {"text_before_the_isa", "X" + kIsa5010 + "IEA*1~", missing},
    };
}

// The ISA header is fixed-width: the element separator at every element boundary, printable
// characters in between. Damaged headers fail with code 12 before any delimiter is taken.
std::vector<ReaderCase> header_cases() {
    const std::string invalid = "!12 Input file 'in.277' is not a valid ANSI-277 file (invalid ISA segment)";
    // Replaces one character at a position counted from 0 and keeps the length of 106, so a case
    // tests the character and not a shift. The positions used lie in the sender (35 to 49), the
    // receiver (54 to 68), the date (70 to 75) and the control number (90 to 98), or on the
    // separators at 50 and 103.
    auto with = [](std::size_t pos, char c) {
        std::string header = Isa();
        header[pos] = c;
        return header + "IEA*1~";
    };
    // ISA12 written with four characters: every later separator stands one place early, the
    // control number taken from its fixed place would end with one, and the header would take
    // the first character of the next segment as its terminator.
    const std::string short_version = Isa().substr(0, 84) + "0501" + Isa().substr(89);
    // Both directions of the check are covered: a boundary without its separator, and a separator
    // where element text belongs. A control character is refused up to position 103 but accepted
    // at 104 and 105, where the delimiters are taken as they come.
    return {
        {"nul_in_control_number", with(95, '\0'), invalid},
        {"control_character_in_sender", with(40, '\x01'), invalid},
        {"delete_character_in_date", with(72, '\x7F'), invalid},
        {"byte_above_126_in_receiver", with(60, '\xC9'), invalid},
        {"nul_as_5010_repetition_separator", with(82, '\0'), invalid},
        {"separator_missing_at_a_boundary", with(50, ' '), invalid},
        {"separator_inside_an_element", with(40, '*'), invalid},
        {"element_one_character_short", short_version + "GS*HN~IEA*1~", invalid},
        {"last_boundary_checked", with(103, 'P'), invalid},
        // Blanks are element text; the component separator and terminator may be any byte.
        {"blank_elements_accepted", with(100, ' '), "[00501 000000001] IEA/1"},
        {"control_characters_as_component_separator_and_terminator",
         Isa('*', '^', "00501", "000000005", '\x1F', '\x1E') + "GS*HN\x1E" "IEA*1\x1E",
         "[00501 000000005] GS/HN IEA/1"},
    };
}

// Shows a failed case by its name. The default output would list the bytes of the object, which
// says little for inputs with control characters or long elements.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderCases : public ::testing::TestWithParam<ReaderCase> {};

// The comparison covers the whole trace, so a case checks the segments before a failure as well as
// the code and the message.
TEST_P(ReaderCases, Trace) { EXPECT_EQ(trace_text(GetParam().content), GetParam().expected); }

// The three lists share one test body. The prefixes Reader, Front and Header keep their test names
// apart, so a case name needs to be unique within its own list only.
INSTANTIATE_TEST_SUITE_P(Reader, ReaderCases, ::testing::ValuesIn(reader_cases()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Front, ReaderCases, ::testing::ValuesIn(front_cases()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Header, ReaderCases, ::testing::ValuesIn(header_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Filler segments ("REF*XX*FFF...~") of exactly `length` bytes in all, each element at
// most 200 characters.
std::string filler_segments(size_t length) {
    std::string text;
    // "REF*XX*" and "~" take 8 bytes, and the rest is filled: 200 bytes mean 192 times F. The size
    // must be at least 8, because the subtraction is unsigned and would wrap around below that.
    auto segment = [&](size_t bytes) { text += "REF*XX*" + std::string(bytes - 8, 'F') + "~"; };
    // Stops while enough is left for two segments of useful size: starting above 418, the rest
    // ends up between 219 and 418. A length of 500 gives one segment of 200 and leaves 300.
    while (length > 418) {
        segment(200);
        length -= 200;
    }
    // Splits the rest so that no element comes near the 256 limit of the reader: 300 become 150
    // and 150, and 221 become 110 and 111.
    if (length > 209) {
        segment(length / 2);
        length -= length / 2;
    }
    // A length of 0 gives the empty text. Otherwise the caller must ask for at least 8 bytes, the
    // size of a segment with an empty last element.
    if (length > 0) segment(length);
    return text;
}

// The reader works through the file in blocks of 64 KiB: the element limits and the text
// of a long element are the same wherever the element falls against a block boundary.
TEST(ReaderBlocks, LongElementsReadTheSameAcrossBlockBoundaries) {
    // Has to match the block size of the reader. With another block size the test would still
    // pass, but the elements would no longer lie across a boundary.
    constexpr size_t kBlock = 64 * 1024;
    const std::string head = "NM1*QC*1*";
    // The distances surround the critical places for an element of 256 characters. At 0 it starts
    // with the new block; at 255 its last character falls into the next block; at 256 the
    // terminator is the first byte there; at 257 the terminator is the last byte of the old block;
    // at 300 the element lies wholly before the boundary.
    for (size_t before_boundary : {0, 1, 2, 9, 100, 255, 256, 257, 300}) {
        size_t element_start = kBlock - before_boundary;
        // Makes the prefix end exactly where the element is to start. For a distance of 0 the
        // filler is 65536 - 106 - 9 = 65421 bytes: 326 segments of 200, then 110 and 111.
        std::string prefix = kIsa5010 + filler_segments(element_start - kIsa5010.size() - head.size()) + head;
        // Checks the filler arithmetic; if it were off by a byte, the element would miss the
        // position the case is about.
        ASSERT_EQ(prefix.size(), element_start);
        std::string accepted = trace_text(prefix + k256 + "~IEA*1~");
        // Compares the tail of the trace, as the part before it lists hundreds of filler segments.
        // The 15 is made up of "NM1/QC/1/" with 9 characters and " IEA/1" with 6.
        EXPECT_TRUE(accepted.size() > k256.size() &&
                    accepted.compare(accepted.size() - (k256.size() + 15), std::string::npos,
                                     "NM1/QC/1/" + k256 + " IEA/1") == 0)
            << "element starting " << before_boundary << " bytes before the boundary";
        // One character more, the 257th, must give the overflow at every distance, so the count
        // has to carry over from one block to the next.
        std::string refused = trace_text(prefix + k256 + "B~IEA*1~");
        const std::string overflow = "!24 Character count overflow: Segment NM1 ; Field 3";
        // The size is compared first because the subtraction in the next operand is unsigned and
        // would wrap around for a trace shorter than the message.
        EXPECT_TRUE(refused.size() >= overflow.size() &&
                    refused.compare(refused.size() - overflow.size(), std::string::npos, overflow) == 0)
            << "element starting " << before_boundary << " bytes before the boundary";
    }
}

// The texts of the current segment stay right wherever the 64 KiB block boundary falls in
// it: in the middle of an element, next to characters that are dropped from an element, or
// right after the terminator, where AtEnd reads the next block before the segment is used.
TEST(ReaderBlocks, SegmentTextsStayRightAcrossBlockBoundaries) {
    constexpr size_t kBlock = 64 * 1024;
    // The CR LF and the control character are dropped in the middle of an element, so the text of
    // such an element is not one unbroken stretch of the file. The segment is 66 bytes long with
    // its terminator.
    const std::string segment = "NM1*QC*1*ORCH\r\nARD*PA\x01UL*" + std::string(40, 'X') + "~";
    const std::vector<std::string> expected = {"NM1", "QC", "1", "ORCHARD", "PAUL", std::string(40, 'X')};
    // Moves the boundary through the segment byte by byte. At 1 just the N lies in the old block;
    // at 66 the terminator is its last byte, and the next block is needed as soon as AtEnd looks
    // further.
    for (size_t before_boundary = 1; before_boundary <= segment.size(); ++before_boundary) {
        TempDir dir;
        const size_t start = kBlock - before_boundary;
        WriteFile(dir.file("in.277"), kIsa5010 + filler_segments(start - kIsa5010.size()) + segment + "IEA*1~");
        RunErrors errors;
        X12Reader reader(errors);
        reader.OpenInput(dir.file("in.277"));
        bool is_interchange = false;
        ASSERT_EQ(reader.ReadInterchangeHeader(true, is_interchange), 0);
        // Passes over the filler segments, whose number changes with the distance, and leaves the
        // NM1 as the current segment.
        do {
            ASSERT_EQ(reader.ReadSegment(), 0);
        } while (reader.Identifier() == "REF");
        // Asks the reader for the texts anew and copies them into strings of its own. Calling it
        // before and after AtEnd therefore shows whether loading a block disturbs the current
        // segment; comparing the first copies again would show nothing.
        auto fields_now = [&reader] {
            std::vector<std::string> fields;
            for (int i = 0; i < reader.Segment().Count; ++i) fields.emplace_back(reader.Element(static_cast<size_t>(i)));
            return fields;
        };
        EXPECT_EQ(fields_now(), expected) << before_boundary << " bytes before the boundary";
        EXPECT_FALSE(reader.AtEnd());
        EXPECT_EQ(fields_now(), expected) << before_boundary << " bytes before the boundary, after AtEnd";
        // The same text through the other access path: CurrentSegment must agree with Element even
        // for an element from which characters were dropped.
        EXPECT_EQ(reader.CurrentSegment().Fields[3], "ORCHARD");
        // The NM1 has fields 0 to 5, so 6 is the first one beyond it and reads as empty.
        EXPECT_EQ(reader.CurrentSegment().Fields[6], "");
        ASSERT_EQ(reader.ReadSegment(), 0);
        EXPECT_EQ(join_fields(reader.CurrentSegment()), "IEA/1");
        // The IEA has two fields, 0 and 1. Field 2 must be empty and must not show the "QC" or "1"
        // left over from the longer segment before it.
        EXPECT_EQ(reader.Element(2), "");
    }
}

TEST(ReaderFixtures, EveryFixtureReadsToItsLastIea) {
    struct Case {
        const char* file;
        const char* first_interchange;
        int segments;
    };
    // The counts include the GS and IEA segments but not the ISA headers, and for the file with
    // two interchanges 55 is the sum of both. A change to a fixture means a change to its count
    // here.
    for (const Case& c : {Case{"status_5010_two_interchanges.x12", "[00501 000000101]", 55},
                          Case{"status_4010_unusual_delimiters.x12", "[00401 000004001]", 20},
                          Case{"ack_5010_isa_line_breaks.x12", "[00501 000000777]", 25},
                          Case{"status_lf_terminator.x12", "[00501 000005001]", 12}}) {
        SCOPED_TRACE(c.file);
        std::string trace = trace_file(statrep_test::Fixture(c.file));
        // A search for the last occurrence, limited to position 0, can match at the start only, so
        // this is a test for a prefix.
        EXPECT_EQ(trace.rfind(c.first_interchange, 0), 0u) << trace;
        // "!" marks a failure in a trace. The fixture that ends its segments with "!" does not
        // disturb this, because delimiters do not get into the trace.
        EXPECT_EQ(trace.find('!'), std::string::npos) << trace;
        EXPECT_EQ(count_segments(statrep_test::Fixture(c.file)), c.segments);
        // Segments are separated by blanks in the trace, so the text after the last blank begins
        // with the identifier of the last segment.
        EXPECT_EQ(trace.substr(trace.rfind(' ') + 1, 3), "IEA") << trace;
    }
}

// Reads the delimiters back directly, where the traces show them just through their effect on the
// fields.
TEST(ReaderFixtures, DelimitersOfTheIsaHeader) {
    RunErrors errors;
    X12Reader reader(errors);
    reader.OpenInput(statrep_test::Fixture("status_4010_unusual_delimiters.x12"));
    bool is_interchange = false;
    ASSERT_EQ(reader.ReadInterchangeHeader(true, is_interchange), 0);
    EXPECT_TRUE(is_interchange);
    EXPECT_EQ(reader.ElementSeparator(), '|');
    EXPECT_EQ(reader.ComponentSeparator(), '\\');
    EXPECT_EQ(reader.SegmentTerminator(), '!');
    // A 00401 header has no repetition separator, although its position in the fixed-width header
    // is filled; the reader reports the constant for "none" and not that character.
    EXPECT_EQ(reader.RepetitionSeparator(), kNoDelimiter);
    EXPECT_EQ(reader.InterchangeVersion(), "00401");
    EXPECT_EQ(reader.InterchangeControlNumber(), "000004001");
}

TEST(ReaderCounters, SegmentNumbersAndReset) {
    TempDir dir;
    // The file stops after the SE without GE or IEA. That does no harm, as the test reads three
    // segments and does not look for the end of the interchange.
    WriteFile(dir.file("a.277"), Isa() + "GS*HN~ST*277~SE*1~");
    RunErrors errors;
    X12Reader reader(errors);
    reader.OpenInput(dir.file("a.277"));
    bool is_interchange = false;
    ASSERT_EQ(reader.ReadInterchangeHeader(true, is_interchange), 0);
    EXPECT_EQ(reader.FileSegmentNumber(), 0);  // the ISA is not counted
    ASSERT_EQ(reader.ReadSegment(), 0);
    // Called when the GS is already read, so the group count starts with the segment after it: GS,
    // ST and SE make 3 for the file but 2 for the group.
    reader.StartGroup();
    ASSERT_EQ(reader.ReadSegment(), 0);
    ASSERT_EQ(reader.ReadSegment(), 0);
    EXPECT_EQ(reader.FileSegmentNumber(), 3);
    EXPECT_EQ(reader.GroupSegmentNumber(), 2);
    EXPECT_EQ(reader.GroupNumber(), 1);
    // Set by hand to a value other than 0, so that the check after the second OpenInput shows a
    // real reset.
    reader.Counters().claim = 5;
    // Opening again with the same reader, even for the same file, must leave nothing of the
    // earlier run: neither the counters nor the current segment.
    reader.OpenInput(dir.file("a.277"));
    EXPECT_EQ(reader.FileSegmentNumber(), 0);
    EXPECT_EQ(reader.GroupSegmentNumber(), 0);
    EXPECT_EQ(reader.GroupNumber(), 0);
    EXPECT_EQ(reader.Counters().claim, 0);
    EXPECT_EQ(reader.CurrentSegment().Count, 0);
}

// Line breaks after the last terminator are no segment cut short: the read gives 0 and an empty
// segment, where "IEA*1" without its terminator would give 28. Callers therefore have to look at
// the identifier or Count, not just at the code.
TEST(ReaderCounters, SegmentReadWhenNothingIsLeftIsEmpty) {
    TempDir dir;
    WriteFile(dir.file("a.277"), Isa() + "IEA*1~\r\n");
    RunErrors errors;
    X12Reader reader(errors);
    reader.OpenInput(dir.file("a.277"));
    bool is_interchange = false;
    ASSERT_EQ(reader.ReadInterchangeHeader(true, is_interchange), 0);
    ASSERT_EQ(reader.ReadSegment(), 0);
    // The CR LF after the IEA is still unread, so the file does not count as finished here. The
    // next read uses it up, and AtEnd is true after that.
    ASSERT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadSegment(), 0);
    EXPECT_EQ(reader.CurrentSegment().Count, 0);
    EXPECT_EQ(reader.CurrentSegment().Fields[0], "");
    EXPECT_TRUE(reader.AtEnd());
}

// Opening reports its failure by an exception, unlike reading, which returns codes.
TEST(ReaderOpen, MissingAndNonRegularFilesRaiseTheFileError) {
    TempDir dir;
    RunErrors errors;
    X12Reader reader(errors);
    EXPECT_THROW(reader.OpenInput(dir.file("missing.277")), InputOpenError);
    // The name is kept although the file was not opened, so that a message can still mention it.
    EXPECT_EQ(reader.InputName(), dir.file("missing.277"));
    EXPECT_THROW(reader.OpenInput(dir.path()), InputOpenError);
#ifdef _WIN32
    const std::string device = "NUL";  // Windows has no FIFOs; a device is no regular file either
#else
    const std::string device = dir.file("pipe");
    // There is no writer, so a plain blocking open would hang the test at this point instead of
    // failing it.
    ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
#endif
    EXPECT_THROW(reader.OpenInput(device), InputOpenError);  // and does not block
    // After a failed open the reader stands at its end, so a loop that runs until AtEnd does not
    // start.
    EXPECT_TRUE(reader.AtEnd());
}

// SkipToSegment: where it stops, and that the end of the file ends it with 28.
struct SkipCase {
    const char* name;
    std::string segments;  // after the ISA; the first one is read before the skip
    // The segment to stop at. The cases show that the skip also stops at a segment that closes an
    // outer level.
    const char* target;
    std::string expected;  // "code identifier" after the skip
};

// Prints the name of the case in place of the raw bytes of the structure.
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class SkipCases : public ::testing::TestWithParam<SkipCase> {};

// One segment is read before the skip because the skip begins with the current segment: if that is
// the target already, as in already_there, it stays where it is. The result joins the code with
// the identifier of the segment it stopped at.
TEST_P(SkipCases, StopsWhereExpected) {
    TempDir dir;
    WriteFile(dir.file("s.277"), Isa() + GetParam().segments);
    RunErrors errors;
    X12Reader reader(errors);
    reader.OpenInput(dir.file("s.277"));
    bool is_interchange = false;
    ASSERT_EQ(reader.ReadInterchangeHeader(true, is_interchange), 0);
    ASSERT_EQ(reader.ReadSegment(), 0);
    int result = reader.SkipToSegment(GetParam().target);
    std::string got = std::to_string(result) + " " + reader.CurrentSegment().Fields[0];
    // "ended prematurely" has 17 characters. Taking just the end of the message leaves out the
    // file name with its temporary directory.
    if (result == 28) got += " " + errors.GetLastMessage().substr(errors.GetLastMessage().size() - 17);
    EXPECT_EQ(got, GetParam().expected);
}

// Stopping early is no failure: a skip to SE that meets a GE gives 0 and leaves the GE current, so
// the caller must check where it stands. A skip to GE passes an SE, and one to IEA passes a GE. If
// the file ends right after NM1, that identifier remains; if line breaks follow, an empty segment
// is read last, hence the two blanks after 28.
INSTANTIATE_TEST_SUITE_P(
    Reader, SkipCases,
    ::testing::ValuesIn(std::vector<SkipCase>{
        {"already_there", "SE*1~GE*1~", "SE", "0 SE"},
        {"to_se", "HL*1~NM1*X~SE*3~GE*1~", "SE", "0 SE"},
        {"se_stops_at_gt", "HL*1~GT*1~SE*1~", "SE", "0 GT"},
        {"se_stops_at_ge", "HL*1~GE*1~IEA*1~", "SE", "0 GE"},
        {"se_stops_at_iea", "HL*1~IEA*1~", "SE", "0 IEA"},
        {"ge_passes_se", "ST*1~SE*1~GE*1~", "GE", "0 GE"},
        {"ge_stops_at_iea", "ST*1~IEA*1~", "GE", "0 IEA"},
        {"iea_passes_ge", "ST*1~GE*1~IEA*1~", "IEA", "0 IEA"},
        {"end_of_file_after_terminator", "HL*1~NM1*X~", "SE", "28 NM1 ended prematurely"},
        {"end_of_file_after_line_breaks", "HL*1~NM1*X~\r\n\r\n", "IEA", "28  ended prematurely"},
        {"reader_failure_passes_through", "HL*1~STC*1*2*3*4*5*6*7*8*9*10*11*12*13~SE*1~", "SE",
         "20 STC"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace statrep
