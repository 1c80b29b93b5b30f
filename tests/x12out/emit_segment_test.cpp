// Tests of emit segment on a run's context: trailing separators stripped, short segments
// suppressed without counting, and the delimiter set of the run applied to output and
// to the input the run loads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/emc/claim_fixture.h"
#include "x12out/clock.h"
#include "x12out/converter_context.h"
#include "x12out/output_file.h"

namespace {

using x12out::ConverterContext;
using x12out::DelimiterSet;

// A run writing into a temporary file; output() closes it and returns its bytes.
class RunOutput {
public:
    explicit RunOutput(DelimiterSet delimiters = {}, emc::RecordSpec spec = claim_test::test_spec())
        : path_(make_path()), file_(path_), context_(std::move(spec), delimiters, file_, clock_) {}
    ~RunOutput() { std::filesystem::remove(path_); }

    ConverterContext& context() { return context_; }
    std::string output() {
        file_.close();
        std::ifstream in(path_, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

private:
    static std::string make_path() {
        char pattern[] = "/tmp/emit_segment_test_XXXXXX";
        int fd = mkstemp(pattern);
        if (fd < 0) throw std::runtime_error("mkstemp failed");
        close(fd);
        return pattern;
    }

    std::string path_;
    x12out::OutputFile file_;
    x12out::FixedClock clock_{2026, 3, 14, 9, 26};
    ConverterContext context_;
};

struct EmitCase {
    const char* assembled;  // the buffer as the writer left it
    size_t minimum_length;
    const char* written;  // "" when the segment is suppressed
};

TEST(EmitSegment, StripsTrailingSeparatorsAndSuppressesShortSegments) {
    const EmitCase cases[] = {
        {"N4*CITY*ST*12345****", 0, "N4*CITY*ST*12345~"},
        // Empty elements in the middle stay as adjacent separators.
        {"NM1*85*2*NAME*****XX*1234567890*", 0, "NM1*85*2*NAME*****XX*1234567890~"},
        // Trailing component separators are the writer's business.
        {"HI*ABK>J20.9>>*", 0, "HI*ABK>J20.9>>~"},
        // A tag and qualifier without a value is not written.
        {"REF*G3**", 7, ""},
        {"REF*G3*A*", 7, "REF*G3*A~"},  // 8 characters: longer than 7
        {"REF*G3*", 6, ""},             // exactly the minimum is not enough
        {"***", 0, ""},                 // nothing left at all
        {"", 0, ""},
    };
    for (const EmitCase& c : cases) {
        SCOPED_TRACE(c.assembled);
        RunOutput run;
        ConverterContext& context = run.context();
        context.segment_count = 5;
        context.segment.raw(c.assembled);
        bool expected_written = *c.written != '\0';
        EXPECT_EQ(context.emit(1, c.minimum_length), expected_written);
        EXPECT_EQ(context.segment_count, expected_written ? 6u : 5u);
        EXPECT_EQ(context.segment.size(), 0u);
        EXPECT_EQ(run.output(), c.written);
    }
}

TEST(EmitSegment, CountsOnlyWithTheIncrementAndKeepsOrder) {
    RunOutput run;
    ConverterContext& context = run.context();
    context.segment.begin("ST");
    context.segment.element("837");
    context.segment.element("0001");
    context.segment.element("");
    EXPECT_TRUE(context.emit(0, 0));
    context.segment_count = 1;
    context.segment.begin("BHT");
    context.segment.element("0019");
    context.segment.element("00");
    context.segment.element_cut("  BATCH 1234567890  ", 10);
    context.segment.elementf("%.8s", "2026031499");
    context.segment.empty_element();
    EXPECT_TRUE(context.emit(1, 0));
    context.segment.begin("REF");
    context.segment.element("87");
    context.segment.element("", 30);
    EXPECT_FALSE(context.emit(1, 7));
    context.segment.begin("NM1");
    context.segment.element("41");
    context.segment.element("ACME BILLING SERVICE", 4);
    EXPECT_TRUE(context.emit(1, 0));
    EXPECT_EQ(context.segment_count, 3u);
    EXPECT_EQ(run.output(), "ST*837*0001~BHT*0019*00*BATCH 12*20260314~NM1*41*ACME~");
}

TEST(EmitSegment, UsesTheRunsSeparatorAndTerminator) {
    RunOutput run(DelimiterSet{'|', '^', ':', '\n'});
    ConverterContext& context = run.context();
    context.segment.begin("REF");
    context.segment.element("EI");
    context.segment.element("12*");  // a "*" is data under this separator
    context.segment.empty_element();
    context.segment.element("");
    EXPECT_TRUE(context.emit(1, 0));
    context.segment.raw("SV1|HC:99213::||");
    EXPECT_TRUE(context.emit(1, 0));
    EXPECT_EQ(run.output(), "REF|EI|12*\nSV1|HC:99213::\n");
}

TEST(ConverterContext, BlanksTheRunsDelimitersInInput) {
    RunOutput run(DelimiterSet{'|', '^', ':', '!'});
    ConverterContext& context = run.context();
    claim_test::TransDatInput input(claim_test::trans_dat("AA0\nBA0\nCA0 | 2=\"A|B:C!D*E\" | 4=\"F~G>H^I\"\n"));
    ASSERT_TRUE(context.claim.load_next_claim(input.source()));
    emc::FieldValue value;
    context.field(emc::CA0, emc::ClaimTable::kFirst, 2, value);
    EXPECT_EQ(value.view(), "A B C D*E");  // only this run's delimiters are blanked
    context.field(emc::CA0, emc::ClaimTable::kFirst, 4, value);
    EXPECT_EQ(value.view(), "F~G>H^I");
}

TEST(ConverterContext, RepetitionSeparatorReachesOnly4010Values) {
    RunOutput run;
    ConverterContext& context = run.context();
    claim_test::TransDatInput input(claim_test::trans_dat("AA0\nBA0\nCA0 | 2=A^B\n"));
    ASSERT_TRUE(context.claim.load_next_claim(input.source()));
    emc::FieldValue value;
    struct Case {
        bool mode_4010;
        const char* value;
    };
    for (const Case& c : {Case{false, "A B"}, Case{true, "A^B"}, Case{false, "A B"}}) {
        context.mode.mode_4010 = c.mode_4010;
        context.apply_guide_to_input();
        context.field(emc::CA0, emc::ClaimTable::kFirst, 2, value);
        EXPECT_EQ(value.view(), c.value) << c.mode_4010;
    }
}

}  // namespace
