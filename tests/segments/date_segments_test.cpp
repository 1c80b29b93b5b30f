// The DTP segment: written when the date is one of its format, left out (and the date
// emptied) when it is one of the format's empty patterns or no date of the format.
#include "segments/date_segments.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_directory.h"
#include "x12out/clock.h"
#include "x12out/output_file.h"

namespace {

TEST(DTP, WrittenOnlyWhenTheDateFillsItsFormat) {
    struct Case {
        const char* format;
        const char* date;
        const char* written;     // the segment as emitted, "" when left out
        const char* date_after;  // the caller's date afterwards
    };
    const Case cases[] = {
        {"D8", "20240301", "DTP*472*D8*20240301~", "20240301"},
        {"D8", "00000000", "", ""},
        {"D8", "00000000X", "", ""},  // begins with the empty pattern
        {"D8", "2024030", "", ""},  // too short: no date of its format
        {"D8", "20240230", "", ""},  // no such day
        {"D8", "20240229", "DTP*472*D8*20240229~", "20240229"},
        {"D8", "", "", ""},
        {"RD8", "20240301-20240305", "DTP*472*RD8*20240301-20240305~", "20240301-20240305"},
        {"RD8", "00000000-00000000", "", ""},
        {"RD8", "20240301-202403", "", ""},
        {"RD8", "20240305-20240301", "", ""},  // a range running backwards
        {"TM", "  00", "", ""},
        {"TM", "1430", "DTP*472*TM*1430~", "1430"},
        {"TM", "2575", "", ""},
        {"DT", "000000000001", "", ""},
        {"DT", "202403011430", "DTP*472*DT*202403011430~", "202403011430"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.date);
        const std::string directory = test_support::make_temp_directory("dtp_test");
        const std::string path = directory + "/ANSI837.DAT";
        std::string bytes;
        {
            x12out::OutputFile file(path);
            x12out::FixedClock clock(2026, 3, 14, 9, 26);
            x12out::Output x12(x12out::DelimiterSet{}, file, clock);
            std::string_view date = c.date;
            EXPECT_EQ(segments::DTP(x12, "472", c.format, date), *c.written != '\0');
            EXPECT_EQ(date, c.date_after);
            EXPECT_EQ(x12.segment_count, *c.written != '\0' ? 1u : 0u);
            EXPECT_EQ(x12.segment.size(), 0u);
            file.close();
        }
        FILE* in = std::fopen(path.c_str(), "rb");
        ASSERT_NE(in, nullptr);
        char buffer[128];
        size_t n = std::fread(buffer, 1, sizeof buffer, in);
        std::fclose(in);
        std::filesystem::remove_all(directory);
        EXPECT_EQ(std::string(buffer, n), c.written);
    }
}

// The institutional format codes: a range or a single date chosen by the value, hours
// outside the day replaced, short values left alone (they are then too short to write).
TEST(ResolvedDate, FormatCodesResolvedByTheValue) {
    struct Case {
        const char* format_code;
        const char* value;
        const char* format;
        const char* resolved;
    };
    const Case cases[] = {
        {"RD8-D8", "20260110-20260114", "RD8", "20260110-20260114"},
        {"RD8-D8", "20260110-20260110", "RD8", "20260110-20260110"},
        {"RD8-D8", "20260110-00000000", "D8", "20260110"},
        {"RD8-D8", "20260110-", "D8", "20260110"},
        {"RD8-D8", "20260110", "D8", "20260110"},
        {"RD8-D8", "-20260114", "D8", ""},  // no from-date: no date
        {"RD8-D8", "", "D8", ""},
        {"RD8-D8-TRIM", "20260110-20260114", "RD8", "20260110-20260114"},
        {"RD8-D8-TRIM", "20260110-20260110", "D8", "20260110"},
        {"RD8-D8-TRIM", "20260110-00000000", "D8", "20260110"},
        {"RD8-D8-TRIM", "20260110", "D8", "20260110"},
        {"RD8-D8-TRIM", "2026011", "D8", "2026011"},
        {"TM", "1101", "TM", "1101"},
        {"TM", "2359", "TM", "2359"},
        {"TM", "2401", "TM", "0001"},
        {"TM", "  00", "TM", "0001"},
        {"TM", "00", "TM", "0001"},
        {"TM", " 901", "TM", "0001"},
        {"TM", "01", "TM", "01"},  // a blank hour with its minutes: too short to write
        {"TM", "0", "TM", "0"},
        {"DT", "202601101401", "DT", "202601101401"},
        {"DT", "202601102501", "DT", "202601100001"},
        {"DT", "20260110AB01", "DT", "202601100001"},
        {"DT", "202601100", "DT", "202601100"},
        {"D8", "20260110", "D8", "20260110"},
    };
    for (const Case& c : cases) {
        segments::ResolvedDate resolved(c.format_code, c.value);
        EXPECT_EQ(resolved.format(), c.format) << c.format_code << " " << c.value;
        EXPECT_EQ(resolved.value(), c.resolved) << c.format_code << " " << c.value;
    }
}

}  // namespace
