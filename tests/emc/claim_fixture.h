// Test support for the claim input: a small record specification, TRANS.DAT bytes written
// from readable fixture lines, and a claim table loaded from them through a temporary file.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "emc/claim_table.h"
#include "emc/fatal_error.h"
#include "emc/field_value.h"
#include "emc/line_source.h"
#include "emc/record_spec.h"
#include "emc/record_types.h"
#include "tools/fixture_writer/trans_dat_writer.h"
#include "tests/support/temp_directory.h"

namespace claim_test {

// One 15-byte specification line: ID, two-digit field number, one ignored byte, 3-digit
// start, 3-digit length, type code, CR LF.
inline std::string spec_line(std::string_view id, int number, int start, int length, char type = 'X') {
    char line[32];
    std::snprintf(line, sizeof line, "%.3s%02d %03d%03d%c\r\n", std::string(id).c_str(), number, start,
                  length, type);
    return line;
}

// The layout the tests write their records with (0-based start, length):
//   every record type: field 1 = ID (0, 3)
//   AA0  2 name (3, 20)   48 (30, 5)   50 X12 version (40, 10)
//   AA1, BA2, CA1, DA0, DA1, DA2, FA0, FB0: 2 (3, 10)
//   BA0  2 (3, 15) and 3 (46, 22) inside the compared billing provider columns,
//        4 (20, 10) outside them
//   BA1  2 (34, 20) inside the compared columns, 3 (3, 20) outside
//   CA0  2 control (3, 10)   3 amount (13, 5)   4 text (18, 10)
//   DAM, EAM  2 link (3, 5)  6 identifier (8, 15)  7 qualifier (23, 3)  8 text (26, 10)
//   DC1  groups of four from field 5: code (2), reason (5), amount (7), quantity (7),
//        21 columns a group from column 8
//   DC2  pairs from field 5: qualifier (3), amount (8), 11 columns a pair from column 8
//   EA0  24 (3, 10)
//   EAL  2 link (3, 5)  4 role (8, 4)  8 entity (12, 3)  9 type (15, 1)  10 name (16, 20)
//        11 first name (36, 10)  17 state (46, 5: wider than the table keeps)
//   FB0  70 (13, 5)
//   JAN  7 identifier (3, 10)  8 qualifier (13, 3)  9 text (16, 10)
inline std::string test_spec_bytes() {
    std::string bytes;
    for (int type = 0; type < emc::kRecordTypeCount; ++type) bytes += spec_line(emc::record_id(type), 1, 0, 3);
    for (const char* id : {"AA1", "BA2", "CA1", "DA0", "DA1", "DA2", "FA0", "FB0"}) bytes += spec_line(id, 2, 3, 10);
    bytes += spec_line("AA0", 2, 3, 20) + spec_line("AA0", 48, 30, 5) + spec_line("AA0", 50, 40, 10);
    bytes += spec_line("BA0", 2, 3, 15) + spec_line("BA0", 3, 46, 22) + spec_line("BA0", 4, 20, 10);
    bytes += spec_line("BA1", 2, 34, 20) + spec_line("BA1", 3, 3, 20);
    bytes += spec_line("CA0", 2, 3, 10) + spec_line("CA0", 3, 13, 5, 'N') + spec_line("CA0", 4, 18, 10);
    for (const char* id : {"DAM", "EAM"}) {
        bytes += spec_line(id, 2, 3, 5) + spec_line(id, 6, 8, 15) + spec_line(id, 7, 23, 3) + spec_line(id, 8, 26, 10);
    }
    for (int group = 0; group < 10; ++group) {
        int start = 8 + 21 * group;
        bytes += spec_line("DC1", 5 + 4 * group, start, 2) + spec_line("DC1", 6 + 4 * group, start + 2, 5) +
                 spec_line("DC1", 7 + 4 * group, start + 7, 7, 'N') + spec_line("DC1", 8 + 4 * group, start + 14, 7, 'N');
    }
    for (int pair = 0; pair < 20; ++pair) {
        int start = 8 + 11 * pair;
        bytes += spec_line("DC2", 5 + 2 * pair, start, 3) + spec_line("DC2", 6 + 2 * pair, start + 3, 8, 'N');
    }
    bytes += spec_line("EA0", 24, 3, 10);
    bytes += spec_line("EAL", 2, 3, 5) + spec_line("EAL", 4, 8, 4) + spec_line("EAL", 8, 12, 3) +
             spec_line("EAL", 9, 15, 1) + spec_line("EAL", 10, 16, 20) + spec_line("EAL", 11, 36, 10) +
             spec_line("EAL", 17, 46, 5);
    bytes += spec_line("FB0", 70, 13, 5);
    bytes += spec_line("JAN", 7, 3, 10) + spec_line("JAN", 8, 13, 3) + spec_line("JAN", 9, 16, 10);
    return bytes;
}

inline emc::RecordSpec test_spec() { return emc::RecordSpec::parse(test_spec_bytes()); }

// TRANS.DAT bytes (CR LF line ends) for fixture lines such as "CA0 | 2=CTL1 | 3=00125".
inline std::string trans_dat(std::string_view fixture_text, const emc::RecordSpec& spec = test_spec()) {
    return fixture::write_trans_dat(spec, fixture_text);
}

// A temporary file holding the given bytes, open for reading from its start, with the
// line source the claim loader reads through.
class TransDatInput {
public:
    explicit TransDatInput(std::string_view bytes)
        : file_(open_with(bytes)), source_(file_, emc::kMaxLineRead) {}
    ~TransDatInput() {
        if (file_) std::fclose(file_);
    }
    TransDatInput(const TransDatInput&) = delete;
    TransDatInput& operator=(const TransDatInput&) = delete;

    emc::LineSource& source() { return source_; }

private:
    static std::FILE* open_with(std::string_view bytes) {
        std::FILE* file = test_support::make_temp_file();
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) throw std::runtime_error("write failed");
        std::rewind(file);
        return file;
    }

    std::FILE* file_;
    emc::LineSource source_;
};

// A claim table over TRANS.DAT bytes; the delimiters "*", ">" and "~" are blanked on load
// as the converter sets them up.
class ClaimFixture {
public:
    explicit ClaimFixture(std::string_view trans_dat_bytes, emc::RecordSpec spec = test_spec())
        : spec_(std::move(spec)), input_(trans_dat_bytes), table_(spec_) {
        table_.set_input_blanked_chars('*', '>', '~');
    }

    emc::ClaimTable& table() { return table_; }
    bool load_next() { return table_.load_next_claim(input_.source()); }

    // The value of a field, read as a writer reads it.
    std::string read(int type, int occurrence, int field) {
        emc::FieldValue value;
        table_.get_EMC_field(type, occurrence, field, value);
        return std::string(value.view());
    }
    // The rows of a type in load order.
    std::vector<int> rows_of(int type) const {
        std::vector<int> rows;
        for (int row = table_.first_row(type); row != 0; row = table_.next_row_of_type(row)) rows.push_back(row);
        return rows;
    }

private:
    emc::RecordSpec spec_;
    TransDatInput input_;
    emc::ClaimTable table_;
};

// Runs the statement, expecting a FatalError with this exit code and exact message.
#define EXPECT_FATAL(statement, code, text)                                   \
    do {                                                                      \
        try {                                                                 \
            statement;                                                        \
            ADD_FAILURE() << "no FatalError from " #statement;                \
        } catch (const emc::FatalError& error) {                              \
            EXPECT_EQ(error.exit_code(), (code));                             \
            EXPECT_EQ(std::string(error.message()), std::string(text));       \
        }                                                                     \
    } while (false)

}  // namespace claim_test
