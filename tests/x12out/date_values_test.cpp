// The date and time types values must have before a writer puts them in a date element.
#include <gtest/gtest.h>

#include "x12out/date_values.h"

namespace {

struct DateCase {
    const char* format;
    const char* value;
    bool valid;
};

TEST(DateValues, EachFormatAcceptsOnlyRealDatesAndTimes) {
    const DateCase cases[] = {
        // D8: a real day, leap years by the Gregorian rule.
        {"D8", "20240301", true},
        {"D8", "20240229", true},
        {"D8", "20230229", false},
        {"D8", "19000229", false},
        {"D8", "20000229", true},
        {"D8", "20240230", false},
        {"D8", "20240431", false},
        {"D8", "20241231", true},
        {"D8", "20241301", false},
        {"D8", "20240001", false},
        {"D8", "20240100", false},
        {"D8", "2024031", false},
        {"D8", "202403011", false},
        {"D8", "2024-3-1", false},
        {"D8", "2024 301", false},
        {"D8", "", false},
        // RD8: two dates, the first not after the second.
        {"RD8", "20240301-20240305", true},
        {"RD8", "20240301-20240301", true},
        {"RD8", "20240305-20240301", false},
        {"RD8", "20240301-20240230", false},
        {"RD8", "20240301 20240305", false},
        {"RD8", "20240301-", false},
        // RD6: YYMMDD dates.
        {"RD6", "240101-240131", true},
        {"RD6", "240229-240301", true},
        {"RD6", "230229-230301", false},
        {"RD6", "240131-240101", false},
        // DT: a date and a time of day.
        {"DT", "202403011430", true},
        {"DT", "202403012400", false},
        {"DT", "202403011460", false},
        {"DT", "202402301200", false},
        {"DT", "2024030114", false},
        // TM: hours 00-23, minutes and seconds 00-59, optional decimal seconds.
        {"TM", "0000", true},
        {"TM", "2359", true},
        {"TM", "2400", false},
        {"TM", "2575", false},
        {"TM", "1260", false},
        {"TM", "123059", true},
        {"TM", "123060", false},
        {"TM", "1230595", true},
        {"TM", "12305912", true},
        {"TM", "123", false},
        {"TM", "12:30", false},
        // Formats that are no date type take any value.
        {"XX", "anything", true},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(x12out::is_date_of_format(c.format, c.value), c.valid) << c.format << " " << c.value;
    }
    EXPECT_TRUE(x12out::is_calendar_date("20240229"));
    EXPECT_FALSE(x12out::is_time_of_day("9900"));
    EXPECT_TRUE(x12out::is_date_range("20231231-20240101"));
}

}  // namespace
