// Damaged TRANS.DAT files run through a converter program: each case names the input as
// fixture lines and what the run must give (exit code, exact message, and the claims left
// in ANSI837.DAT), so both converters' tables share one runner and one check.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "conversion_files.h"

namespace test_support {

struct DamagedInputCase {
    const char* name;
    std::string records;  // TRANS.DAT as fixture lines
    int exit_code;
    std::string message;
    std::vector<std::string> claims_written;  // CLM01 of each claim left in ANSI837.DAT, in order
};

inline void PrintTo(const DamagedInputCase& c, std::ostream* os) { *os << c.name; }

// The message of a record out of sequence at a 1-based input line.
std::string out_of_sequence_message(const std::string& record_id, int line);

// Runs the program in a fresh directory holding TRANS.DAT and the record specification.
ConversionResult run_program_on(const std::string& program, const std::string& trans_dat, const std::string& spec_name,
                                const std::string& spec_bytes);

// Checks the run's exit code and exact message, and that ANSI837.DAT holds one CLM for each
// patient control number of the case, in that order, and no other claim (with none given,
// that it is empty).
void expect_damaged_input_result(const ConversionResult& result, const DamagedInputCase& c);

}  // namespace test_support
