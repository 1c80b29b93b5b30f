// Tests of emit segment on the output side: trailing separators stripped, short segments
// suppressed without counting, and the run's delimiter set applied to the output.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/temp_directory.h"
#include "x12out/clock.h"
#include "x12out/output.h"
#include "x12out/output_file.h"

namespace {

using x12out::DelimiterSet;

// A run writing into a file of a temporary directory; output() closes it and returns its bytes.
class RunOutput {
public:
    explicit RunOutput(DelimiterSet delimiters = {})
        : directory_(test_support::make_temp_directory("emit_segment_test")),
          file_(directory_ + "/ANSI837.DAT"),
          output_(delimiters, file_, clock_) {}
    ~RunOutput() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    x12out::Output& context() { return output_; }
    std::string output() {
        file_.close();
        std::ifstream in(directory_ + "/ANSI837.DAT", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

private:
    std::string directory_;
    x12out::OutputFile file_;
    x12out::FixedClock clock_{2026, 3, 14, 9, 26};
    x12out::Output output_;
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
        // A segment ID without any element is no segment.
        {"SBR***", 0, ""},
        {"SV3*", 0, ""},
        {"PAT", 0, ""},
        {"", 0, ""},
    };
    for (const EmitCase& c : cases) {
        SCOPED_TRACE(c.assembled);
        RunOutput run;
        x12out::Output& context = run.context();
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
    x12out::Output& context = run.context();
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
    x12out::Output& context = run.context();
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

}  // namespace
