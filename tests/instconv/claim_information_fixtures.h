// Fixture pieces of the loop 2300 tests: a file header of a chosen X12 version with the
// smoke test's batch, and picking segments out of an output.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "conversion_harness.h"
#include "smoke_fixture.h"
#include "x12_checker.h"

namespace instconv_test {

// The smoke test's file header with 01 field 42 set to the X12 version ("005010",
// "004010", "005010A1"), and its batch.
inline std::string file_and_batch_header(std::string_view x12_version) {
    std::string header = kSmokeFileHeader;
    header.replace(header.find("42=005010"), 9, "42=" + std::string(x12_version));
    return header + kSmokeBatch;
}

// The segments of an output whose line begins with one of the prefixes (e.g. "HI*").
using x12check::lines_starting_with;

}  // namespace instconv_test
