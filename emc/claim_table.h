// The EMC Claim Table: the file and batch header records and the records of the current
// claim, each in a row of 998 characters, linked by record type and to the DA0 (payer) or
// FA0 (service line) record that owns them. Field access reads it through per-type cursors.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "emc/claim_limits.h"
#include "emc/field_value.h"
#include "emc/input_characters.h"
#include "emc/line_source.h"
#include "emc/occurrence_codes.h"
#include "emc/record_sequence.h"
#include "emc/record_spec.h"
#include "emc/record_types.h"

namespace emc {

// Occurrence codes of field access (emc::OccurrenceCodes); any other value names a row
// directly.
class ClaimTable : public OccurrenceCodes {
public:

    // Allocates the row store (FatalError 32 when that fails). The specification must
    // outlive the table.
    explicit ClaimTable(const RecordSpec& spec);

    // The delimiters whose characters in input data would break the X12 syntax; each is
    // stored as a space, as are characters outside printable ASCII.
    void set_input_blanked_chars(char element, char component, char terminator);
    // A character that field values give back as a space (the repetition separator while
    // a 5010 guide is selected), or NUL for none. The stored records are not changed.
    void set_value_blanked_char(char c) { value_blanked_char_ = c; }

    // Loads the next claim from the input; false when the input holds no further claim.
    // A record out of sequence (emc::RecordSequence) ends the run with exit code 12.
    bool load_next_claim(LineSource& input);

    bool billing_provider_changed() const { return billing_provider_changed_; }

    // ---- field access ----
    int move_cursor(int type, int occurrence);
    int cursor(int type) const { return directory_[static_cast<size_t>(type)].cursor; }
    int count(int type) const { return directory_[static_cast<size_t>(type)].count; }
    int first_row(int type) const { return directory_[static_cast<size_t>(type)].first; }
    int next_row_of_type(int row) const { return links_[static_cast<size_t>(row)].next; }
    int parent_row(int row) const { return links_[static_cast<size_t>(row)].parent; }
    // The first record of a child type stored under a DA0 or FA0 row (0 when none).
    int first_child(int parent, int child_type) const;

    // Reads one field; returns the row read (0 when none, the value then empty).
    int get_EMC_field(int type, int occurrence, int field, FieldValue& out);
    // Finds the first record, from the first (occurrence -3) or the current one, whose
    // field starts with a non-blank character; returns its row or 0.
    int first_nonblank_field(int type, int occurrence, int field, FieldValue& out);
    // Blanks the field last read, inside the stored record; nothing when there is none.
    void consume_last_field();

    // The stored text of a row (zero-filled to its width).
    std::string_view row_text(int row) const;

private:
    struct Links {
        int previous = 0;
        int next = 0;
        int parent = 0;
    };
    struct TypeDirectory {
        int count = 0;
        int first = 0;
        int last = 0;
        int cursor = 0;
    };
    // Child types of DA0 and FA0 have a slot each in the per-parent child index.
    static constexpr int kChildSlots = (DC2 - DA1 + 1) + (JAN - FB0 + 1);
    static int child_slot(int type) {
        return is_da0_child(type) ? type - DA1 : (DC2 - DA1 + 1) + (type - FB0);
    }

    char* row_data(int row) { return rows_.get() + static_cast<size_t>(row) * kRowWidth; }
    const char* row_data(int row) const { return rows_.get() + static_cast<size_t>(row) * kRowWidth; }

    void store_record(int type, const char* text, size_t length);
    // A row's text zero-filled to the full width.
    void copy_row(int row, std::vector<char>& copy) const;
    void clear_directory_from(int first_type);
    void clear_rows_from(int row);
    bool differs(const char* saved, const char* now,
                 std::initializer_list<std::pair<size_t, size_t>> ranges) const;
    int read_field(int row, int type, int field, FieldValue& out);

    const RecordSpec& spec_;
    std::unique_ptr<char[]> rows_;
    std::vector<Links> links_;
    std::vector<uint16_t> child_index_;  // kRowCount x kChildSlots first-child rows
    // Characters stored in each row; a row reads as zero-filled beyond them, so rows are
    // never cleared or padded byte by byte.
    std::vector<uint16_t> row_length_;
    std::array<TypeDirectory, kRecordTypeCount> directory_{};

    int next_row_ = 1;
    int filled_end_ = 1;        // rows at and after this one are all clear
    int header_end_ = 1;        // row after the last stored file header record
    int batch_mark_ = 0;
    int claim_mark_ = 0;
    int current_da0_ = 0;
    int current_fa0_ = 0;
    bool billing_provider_changed_ = false;
    RecordSequence sequence_;
    std::vector<char> saved_ba0_;
    std::vector<char> saved_after_ba0_;

    InputCharacterFilter input_filter_;  // the delimiters once set, and non-printable characters
    char value_blanked_char_ = '\0';
    int last_field_row_ = 0;          // 0: no field to consume
    size_t last_field_offset_ = 0;
};

}  // namespace emc
