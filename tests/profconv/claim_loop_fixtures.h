// Fixture pieces shared by the end-to-end tests of the subscriber, patient and claim
// loops: a small file header and billing provider, so that each test writes only the
// claim records it is about, and helpers that pick segments out of an output.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "conversion_harness.h"
#include "x12_checker.h"

namespace profconv_test {

// AA0 with the X12 version (AA0 field 50, e.g. "005010", "005010A1", "004010"), then one
// batch header for a professional ("100") or dental ("200") batch of one billing provider.
inline std::string file_and_batch_header(std::string_view x12_version, std::string_view batch_type = "100") {
    std::string text;
    text += "AA0 | 2=SUBMIT01 | 13=SAM SENDER | 15=20260201 | 16=0900 | 17=RECV01 | 21=T | 38=000123 | 50=";
    text += x12_version;
    text += " | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SENDER BILLING\n";
    text += "BA0 | 3=";
    text += batch_type;
    text += " | 35=111223333 | 8=E | 49=1234567893 | 57=ACME CLINIC | 29=SAM SENDER\n";
    text += "BA1 | 36=1 MAIN ST | 38=SPRINGFIELD | 10=IL | 11=62701\n";
    return text;
}

// The segments of an output whose line begins with one of the prefixes (e.g. "PAT*").
using x12check::lines_starting_with;

// One golden family case: a file and batch header of the given X12 version and batch type
// followed by the family's claims, compared with tests/profconv/golden/<name>.txt.
struct GoldenCase {
    const char* name;
    const char* x12_version;
    const char* batch_type;
    const char* claims;
};

inline void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenFamily : public ::testing::TestWithParam<GoldenCase> {
protected:
    // Converts the case, requires success, compares with its golden file and checks the X12.
    void expect_matches_golden() const {
        const GoldenCase& c = GetParam();
        ConversionResult result = convert_fixture(file_and_batch_header(c.x12_version, c.batch_type) + c.claims);
        ASSERT_EQ(result.exit_code, 0) << result.errors;
        expect_golden(c.name, output_lines(result.output));
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    }
};

inline std::string golden_case_name(const ::testing::TestParamInfo<GoldenCase>& info) {
    return info.param.name;
}

}  // namespace profconv_test
