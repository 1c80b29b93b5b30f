// Fixture pieces for the envelope and party loop tests: a file header, a batch and a claim,
// each record given as its fixed fields plus the fields a case adds, and the output lines a
// test looks at.
#pragma once

#include <string>
#include <string_view>

#include "conversion_harness.h"
#include "x12_checker.h"

namespace instconv_test {

// Record 01 of EMC version 60 with the X12 version and the fields a case adds, and one
// contact record 02.
inline std::string file_header(const std::string& version, const std::string& fields = "") {
    return "01 | 2=SUBM01 | 6=RECV01 | 24=ALMA RUIZ | 28=000101 | 36=SENDER01 | 35=RECEIVER01 | @190=60 | 42=" +
           version + " | 48=HARBOR CLAIMS SERVICE | 49=NORTH RIVER HEALTH PLAN" + fields +
           "\n02 | 3=5055550100 | 4=TE\n";
}

// Records 10 and 11 of a hospital billing under its NPI, with the fields a case adds.
inline std::string batch(const std::string& fields_10 = "", const std::string& fields_11 = "") {
    return "10 | 53=1234567893 | 35=560001234 | 15=NM | 16=871020000 | 11=5055550123" + fields_10 +
           "\n11 | 2=MESA VERDE GENERAL HOSPITAL | 3=100 CANYON ROAD | 5=ALBUQUERQUE | 6=BILLING OFFICE" + fields_11 +
           "\n";
}

// A claim whose only payer record 30 holds the given fields after its sequence code, with
// the records that follow record 30 and the fields record 20 adds.
inline std::string claim(const std::string& fields_30, const std::string& after_30 = "",
                         const std::string& fields_20 = "") {
    return "20 | 3=PCN0001 | 7=F | 8=19700412 | 19=20260105 | 20=20260105 | 28=O | 15=NM | 16=87102" + fields_20 +
           "\n25 | 4=OKAFOR | 5=NKECHI | 8=12 MESA LANE | 10=ALBUQUERQUE\n30 | 2=01 | 28=Y | 29=NRHP1 | 33=CI "
           "| 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR | 39=NKECHI | 44=NR5550001" +
           fields_30 + "\n" + after_30 +
           "40 | 4=131\n50 | 4=0450 | 7=00000015000 | 36=99283 | 42=20260105\n90 | 13=00000015000\n";
}

// The claim of a subscriber who is the patient.
inline std::string self_claim(const std::string& fields_30 = "", const std::string& after_30 = "") {
    return claim(" | 18=18" + fields_30, after_30);
}

// Every segment of an output whose line begins with one of the prefixes, in output order,
// each ended by "\n".
using x12check::lines_starting_with;

// How many lines of the output begin with the prefix.
inline int count_lines(const std::string& output, std::string_view prefix) {
    std::string lines = lines_starting_with(output, {prefix});
    int count = 0;
    for (char c : lines) count += c == '\n' ? 1 : 0;
    return count;
}

}  // namespace instconv_test
