// Runs single instconv loop writers over the first claim of a fixture, in-process: the
// fixture is laid out with the sample record specification, the claim loaded and its
// payer chosen, and the segments a writer emits are handed back one per line, without the
// envelopes and party loops around them.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "conversion_harness.h"
#include "emc/line_source.h"
#include "institutional/claim_state.h"
#include "x12out/output.h"
#include "x12out/output_file.h"

namespace institutional_test {

// The smoke fixture's file header and batch with 01 field 42 set to the X12 version.
std::string file_header(const char* x12_version);

class WriterBench {
public:
    explicit WriterBench(std::string_view fixture_text);
    ~WriterBench();

    institutional::ClaimState& claim() { return *claim_; }
    x12out::Output& x12() { return *x12_; }
    // The stored items of a record number, in order (0 past the last).
    int item(int number, int index);

    // What the writers emitted since the last call, one segment per line.
    std::string take_lines();

private:
    instconv_test::TempDirectory directory_;
    std::FILE* input_ = nullptr;
    std::unique_ptr<emc::LineSource> source_;
    std::unique_ptr<institutional::ClaimState> claim_;
    std::unique_ptr<x12out::OutputFile> file_;
    std::unique_ptr<x12out::Output> x12_;
    size_t taken_ = 0;
};

}  // namespace institutional_test
