// Loading UB-92 claims into the record store: claim and batch boundaries, links by record
// number and to the owning payer or service line record, and the billing provider
// comparison between batches.
#include "ub92/record_store.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "emc/claim_limits.h"
#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "ub92/messages.h"

namespace ub92 {

namespace {

// Record 10 ranges (0-based offset, length) that name the billing provider, each with the
// length from which the range is compared: a batch whose record 10 differs in one of them,
// or whose text ends on the other side of that length, needs its own billing provider loop.
struct ComparedRange {
    size_t length_test;  // 0: none
    size_t offset;
    size_t length;
};
constexpr ComparedRange kBatchProviderRanges[] = {
    {0, 7, 164}, {321, 0, 0}, {367, 251, 117}, {413, 413, 116}, {611, 611, 10}, {631, 631, 34},
};

// The character of a text at a position, a blank beyond its end.
char padded_at(std::string_view text, size_t position) { return position < text.size() ? text[position] : ' '; }

bool range_differs(std::string_view saved, std::string_view current, size_t offset, size_t length) {
    for (size_t i = offset; i < offset + length; ++i) {
        if (padded_at(saved, i) != padded_at(current, i)) return true;
    }
    return false;
}

}  // namespace

RecordStore::RecordStore(const RecordSpec& spec, std::string_view delimiters)
    : spec_(spec), input_filter_(delimiters) {
    try {
        items_.reserve(201);
        items_.resize(1);
        texts_.reserve(64 * 1024);
    } catch (const std::bad_alloc&) {
        throw emc::FatalError(emc::kExitAllocation, emc::message_allocation_error());
    }
}

int RecordStore::cursor(int number) const {
    int index = record_index(number);
    return index < 0 ? 0 : directory_[static_cast<size_t>(index)].cursor;
}

int RecordStore::count(int number) const {
    int index = record_index(number);
    return index < 0 ? 0 : directory_[static_cast<size_t>(index)].count;
}

int RecordStore::move_cursor(int number, int occurrence) {
    if (record_index(number) < 0) return 0;
    Directory& entry = directory(number);
    switch (occurrence) {
    case kCurrent: break;
    case kPrevious: entry.cursor = items_[static_cast<size_t>(entry.cursor)].previous; break;
    case kNext: entry.cursor = items_[static_cast<size_t>(entry.cursor)].next; break;
    case kFirst: entry.cursor = entry.first; break;
    case kLast: entry.cursor = entry.last; break;
    default: entry.cursor = 0; break;
    }
    return entry.cursor;
}

int RecordStore::first_child(int parent, int child_number) const {
    if (parent <= 0 || parent >= static_cast<int>(items_.size())) return 0;
    if (!is_payer_child(child_number) && !is_line_child(child_number)) return 0;
    return items_[static_cast<size_t>(parent)].first_child[static_cast<size_t>(child_slot(child_number))];
}

std::string_view RecordStore::item_text(int item) const {
    if (item <= 0 || item >= static_cast<int>(items_.size())) return {};
    const Item& stored = items_[static_cast<size_t>(item)];
    return std::string_view(texts_).substr(stored.text_offset, stored.text_length);
}

int RecordStore::item_number(int item) const {
    return item > 0 && item < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(item)].number : 0;
}

int RecordStore::next_sibling(int item) const {
    if (item <= 0 || item >= static_cast<int>(items_.size())) return 0;
    const Item& stored = items_[static_cast<size_t>(item)];
    return stored.next != 0 && items_[static_cast<size_t>(stored.next)].parent == stored.parent ? stored.next : 0;
}

void RecordStore::item_field(int item, int field, emc::FieldValue& out) const {
    out.clear();
    int index = record_index(item_number(item));
    if (index < 0) return;
    const emc::FieldSpec& spec = spec_.field(index, field);
    std::string_view text = item_text(item);
    if (spec.length == 0 || spec.start >= text.size()) return;
    std::string_view value = text.substr(spec.start, std::min<size_t>(spec.length, emc::kRowWidth));
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    out.assign(value);
}

void RecordStore::get_field(int number, int occurrence, int field, emc::FieldValue& out) {
    out.clear();
    int index = record_index(number);
    if (index < 0) return;
    // Records read through their parent's cursor (of those supported): 31, 32, 34 and 37
    // through record 30; 53 and 57 through record 50; 63, 66 and 67 through record 60,
    // or record 61 when record 60 gives none.
    int item;
    bool through_payer = number >= 31 && number <= 37;
    bool through_line_50 = number == 53 || number == 57;
    bool through_line_60 = number == 63 || number == 66 || number == 67;
    if (through_payer || through_line_50 || through_line_60) {
        int parent;
        if (through_payer) {
            parent = move_cursor(30, occurrence);
        } else if (through_line_50) {
            parent = move_cursor(50, occurrence);
        } else {
            parent = move_cursor(60, occurrence);
            if (parent == 0) parent = move_cursor(61, occurrence);
        }
        item = first_child(parent, number);
        directory(number).cursor = item;
    } else {
        item = move_cursor(number, occurrence);
    }
    item_field(item, field, out);
}

void RecordStore::clear_directory_from(int first_index) {
    for (int index = first_index; index < kRecordIndexCount; ++index) directory_[static_cast<size_t>(index)] = {};
}

// Drops the items from the given one on with their texts. Chains of the record numbers
// kept are cut where they reach a dropped item, so no cursor or link names one.
void RecordStore::clear_items_from(int item) {
    if (item < 1) item = 1;
    if (item < static_cast<int>(items_.size())) {
        texts_.resize(items_[static_cast<size_t>(item)].text_offset);
        items_.resize(static_cast<size_t>(item));
    }
    for (Directory& entry : directory_) {
        if (entry.first >= item) {
            entry = {};
            continue;
        }
        if (entry.last >= item) {
            int last = entry.first;
            int count = 1;
            while (items_[static_cast<size_t>(last)].next != 0 && items_[static_cast<size_t>(last)].next < item) {
                last = items_[static_cast<size_t>(last)].next;
                ++count;
            }
            items_[static_cast<size_t>(last)].next = 0;
            entry.last = last;
            entry.count = count;
        }
        if (entry.cursor >= item) entry.cursor = 0;
    }
    for (int& child : items_[0].first_child) {
        if (child >= item) child = 0;
    }
    if (current_payer_ >= item) current_payer_ = 0;
    if (current_line_ >= item) current_line_ = 0;
}

void RecordStore::store(int number, std::string_view text) {
    int item = next_item();
    if (item > kMaxRecords) throw emc::FatalError(emc::kExitTableOverflow, emc::message_table_overflow());
    // The item table and the record texts fail with their own messages.
    try {
        items_.emplace_back();
    } catch (const std::bad_alloc&) {
        throw emc::FatalError(emc::kExitAllocation, emc::message_allocation_error());
    }
    Item& stored = items_.back();
    stored.number = number;
    try {
        texts_.append(text);
    } catch (const std::bad_alloc&) {
        items_.pop_back();
        throw emc::FatalError(kExitRecordAllocation, message_record_allocation_error());
    }
    stored.text_offset = texts_.size() - text.size();
    stored.text_length = text.size();

    Directory& entry = directory(number);
    if (entry.count == 0) {
        entry.first = entry.cursor = item;
    } else {
        items_[static_cast<size_t>(entry.last)].next = item;
        stored.previous = entry.last;
    }
    ++entry.count;
    entry.last = item;

    if (number == 30) current_payer_ = item;
    if (is_service_line(number)) current_line_ = item;
    if (is_payer_child(number) || is_line_child(number)) {
        stored.parent = is_payer_child(number) ? current_payer_ : current_line_;
        int& first = items_[static_cast<size_t>(stored.parent)].first_child[static_cast<size_t>(child_slot(number))];
        if (first == 0) first = item;
    }
}

bool RecordStore::batch_header_differs(std::string_view current) const {
    const std::string_view saved = saved_batch_record_;
    for (const ComparedRange& range : kBatchProviderRanges) {
        if (range.length_test != 0) {
            bool saved_above = saved.size() > range.length_test;
            bool current_above = current.size() > range.length_test;
            bool saved_below = saved.size() < range.length_test;
            bool current_below = current.size() < range.length_test;
            if ((saved_below && current_above) || (saved_above && current_below)) return true;
            if (!(saved_above && current_above)) continue;
        }
        if (range.length != 0 && range_differs(saved, current, range.offset, range.length)) return true;
    }
    return false;
}

bool RecordStore::load_next_claim(emc::LineSource& input) {
    bool claim_started = false;
    int previous_number = 0;
    int current_number = 0;
    char work[RecordSpec::kWorkArea];

    std::string_view line;
    while (input.read_line(line)) {
        if (line.size() >= kMaxLineRead) {
            throw emc::FatalError(emc::kExitRecordTooLong, emc::message_record_too_long(std::string(line.substr(0, 3))));
        }
        // Strip the line end that is there: a line feed, then a carriage return.
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) throw emc::FatalError(emc::kExitBlankRecordId, emc::message_blank_record_id());
        size_t length = line.size();
        std::memcpy(work, line.data(), length);
        input_filter_.apply(work, length);
        std::string_view text(work, length);

        int number = read_record_number(text);
        if (record_index(number) < 0) continue;  // neither stored nor reported
        sequence_.accept(record_role(number), text.substr(0, 2), input.line_number());
        previous_number = current_number;
        current_number = number;

        if (claim_started && number <= 20) {
            input.unread();
            return true;
        }

        switch (number) {
        case 1:
            clear_directory_from(1);
            clear_items_from(1);
            break;
        case 10: {
            bool first_batch = batch_mark_ == 0;
            // The batch begins after the file header records, however many the current
            // file header holds.
            batch_mark_ = first_batch ? next_item() : header_end_;
            if (!first_batch) {
                claim_mark_ = 0;
                billing_provider_changed_ = batch_header_differs(text);
            }
            clear_directory_from(record_index(10));
            clear_items_from(batch_mark_);
            break;
        }
        case 20:
            if (claim_mark_ == 0) claim_mark_ = next_item();
            claim_started = true;
            clear_directory_from(record_index(20));
            clear_items_from(claim_mark_);
            if (previous_number == 10 || previous_number == 11) {
                saved_batch_record_.assign(item_text(batch_mark_));
            } else {
                billing_provider_changed_ = false;
            }
            break;
        default:
            break;
        }

        store(number, text);
        if (number == 1 || number == 2) header_end_ = next_item();
    }
    return claim_started;
}

}  // namespace ub92
