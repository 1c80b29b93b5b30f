// A claim loaded from fixture record lines into an institutional claim state, for the unit
// tests of the tables built from its records.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "conversion_harness.h"
#include "emc/line_source.h"
#include "institutional/claim_state.h"
#include "tests/support/temp_directory.h"

namespace institutional_test {

class LoadedClaim {
public:
    // The fixture holds the records of one claim; a file header and batch are put before it.
    explicit LoadedClaim(const std::string& claim_records)
        : claim_(ub92::RecordSpec::parse(instconv_test::read_file(instconv_test::sample_spec_path())),
                 x12out::DelimiterSet{}) {
        std::string bytes = instconv_test::trans_dat_for("01 | @190=60 | 42=005010\n10\n20 | 3=PCN1\n" + claim_records);
        file_ = test_support::make_temp_file();
        std::fwrite(bytes.data(), 1, bytes.size(), file_);
        std::rewind(file_);
        emc::LineSource source(file_, ub92::RecordStore::kMaxLineRead);
        loaded_ = claim_.records.load_next_claim(source);
    }
    ~LoadedClaim() { std::fclose(file_); }
    LoadedClaim(const LoadedClaim&) = delete;
    LoadedClaim& operator=(const LoadedClaim&) = delete;

    bool loaded() const { return loaded_; }
    institutional::ClaimState& claim() { return claim_; }
    // The item of the n-th (0-based) record of a number.
    int item(int number, int n) {
        int item = claim_.records.move_cursor(number, ub92::RecordStore::kFirst);
        for (int i = 0; i < n && item != 0; ++i) item = claim_.records.move_cursor(number, ub92::RecordStore::kNext);
        return item;
    }

private:
    institutional::ClaimState claim_;
    std::FILE* file_ = nullptr;
    bool loaded_ = false;
};

}  // namespace institutional_test
