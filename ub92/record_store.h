// The records of the current UB-92 claim: the file header (01, 02), the batch header (10,
// 11) and the claim's own records, each in an item linked to the previous and next record
// of its number and, for payer and service line children, to its parent record. Claims are
// loaded one at a time; field access reads them through per-record cursors.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "emc/field_value.h"
#include "emc/input_characters.h"
#include "emc/line_source.h"
#include "emc/occurrence_codes.h"
#include "emc/record_sequence.h"
#include "ub92/record_numbers.h"
#include "ub92/record_spec.h"

namespace ub92 {

// Occurrence codes of field access: emc::OccurrenceCodes.
class RecordStore : public emc::OccurrenceCodes {
public:
    // Items 1..kMaxRecords hold records; storing one more ends the run (exit 16).
    static constexpr int kMaxRecords = 9999;
    // A read of this many characters (line end included) is an overrun (exit 18).
    static constexpr size_t kMaxLineRead = 998;

    // The specification must outlive the store. The four delimiters, and characters outside
    // printable ASCII, are stored as blanks.
    RecordStore(const RecordSpec& spec, std::string_view delimiters);

    // Loads the next claim; false when the input holds no further claim. Lines whose
    // record number is not supported (or is no number) are skipped. A record out of
    // sequence (emc::RecordSequence, roles by ub92::record_role) ends the run with exit 12.
    bool load_next_claim(emc::LineSource& input);

    // Raised by the first claim after a batch header whose billing provider columns differ
    // from those of the batch before.
    bool billing_provider_changed() const { return billing_provider_changed_; }

    // Moves the cursor of a record number; returns the item (0 for none).
    int move_cursor(int number, int occurrence);
    int cursor(int number) const;
    int count(int number) const;
    // The first record of a child number stored under a parent item (0 when none).
    int first_child(int parent, int child_number) const;
    int parent_item(int item) const { return item > 0 && item < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(item)].parent : 0; }

    // Reads one field, trailing spaces removed: records 31-37 through the record 30 cursor,
    // 53 and 57 through record 50, 63, 66 and 67 through record 60 (or 61 when record 60
    // gives none), every other record through its own cursor. Empty when no
    // record is found or the field starts beyond the stored text.
    void get_field(int number, int occurrence, int field, emc::FieldValue& out);

    // The stored text of an item.
    std::string_view item_text(int item) const;
    // The record number of a stored item (0 for none).
    int item_number(int item) const;
    // The next record of the same number under the same parent as the item (0 when none):
    // the children of one payer or line record follow each other in their chain.
    int next_sibling(int item) const;
    // Reads one field of a stored item, trailing spaces removed; empty for no item or a field
    // that starts beyond the stored text.
    void item_field(int item, int field, emc::FieldValue& out) const;

private:
    struct Item {
        int previous = 0;
        int next = 0;
        int parent = 0;
        int number = 0;  // record number
        size_t text_offset = 0;
        size_t text_length = 0;
        std::array<int, kChildSlots> first_child{};
    };
    struct Directory {
        int count = 0;
        int first = 0;
        int last = 0;
        int cursor = 0;
    };

    Directory& directory(int number) { return directory_[static_cast<size_t>(record_index(number))]; }
    // The item the next record goes into: the one after the last stored.
    int next_item() const { return static_cast<int>(items_.size()); }
    void clear_directory_from(int first_index);
    void clear_items_from(int item);
    void store(int number, std::string_view text);
    bool batch_header_differs(std::string_view current) const;

    const RecordSpec& spec_;
    emc::InputCharacterFilter input_filter_;  // the delimiters and non-printable characters, stored as blanks
    std::vector<Item> items_;  // items_[0] unused
    std::string texts_;        // record texts of items 1.., one after the other
    std::array<Directory, kRecordIndexCount> directory_{};

    int header_end_ = 1;  // item after the last file header record stored
    int batch_mark_ = 0;
    int claim_mark_ = 0;
    int current_payer_ = 0;
    int current_line_ = 0;
    bool billing_provider_changed_ = false;
    emc::RecordSequence sequence_;
    std::string saved_batch_record_;  // record 10 as the batch's first claim found it
};

}  // namespace ub92
