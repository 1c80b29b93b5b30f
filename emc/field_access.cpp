// Field access on the claim table: per-type cursors, parent-resolved reads of the child
// records that a DA0 or FA0 record holds at most once, the first non-blank field search
// and the consumption of a field that must act only once.
#include <cstdio>
#include <cstring>

#include "emc/claim_table.h"
#include "emc/trace_switches.h"

namespace emc {

int ClaimTable::move_cursor(int type, int occurrence) {
    if (type < 0 || type >= kRecordTypeCount) return 0;
    TypeDirectory& entry = directory_[static_cast<size_t>(type)];
    switch (occurrence) {
    case kCurrent: break;
    case kPrevious: entry.cursor = links_[static_cast<size_t>(entry.cursor)].previous; break;
    case kNext: entry.cursor = links_[static_cast<size_t>(entry.cursor)].next; break;
    case kFirst: entry.cursor = entry.first; break;
    case kLast: entry.cursor = entry.last; break;
    default: entry.cursor = (occurrence > 0 && occurrence < kRowCount) ? occurrence : 0; break;
    }
    return entry.cursor;
}

// Copies the field out of a row, remembering where it lies for consume_last_field.
int ClaimTable::read_field(int row, int type, int field, FieldValue& out) {
    out.clear();
    last_field_row_ = 0;
    if (row <= 0 || row >= kRowCount) return row;
    const FieldSpec& spec = spec_.field(type, field);
    // Offsets from the specification never reach past the stored row.
    size_t stored = row_length_[static_cast<size_t>(row)];
    if (spec.length == 0) return row;
    size_t length = 0;
    if (spec.start < stored) {
        length = spec.length;
        if (spec.start + length > stored) length = stored - spec.start;
    }
    const char* source = row_data(row) + spec.start;
    size_t copied = length > 0 ? strnlen(source, length) : 0;
    char* text = out.data();
    std::memcpy(text, source, copied);
    if (value_blanked_char_ != '\0') {
        for (void* hit = std::memchr(text, value_blanked_char_, copied); hit;
             hit = std::memchr(static_cast<char*>(hit) + 1, value_blanked_char_,
                               copied - static_cast<size_t>(static_cast<char*>(hit) - text) - 1)) {
            *static_cast<char*>(hit) = ' ';
        }
    }
    while (copied > 0 && text[copied - 1] == ' ') --copied;
    out.set_size(copied);
    last_field_row_ = row;
    last_field_offset_ = spec.start;
    return row;
}

int ClaimTable::get_EMC_field(int type, int occurrence, int field, FieldValue& out) {
    if (type < 0 || type >= kRecordTypeCount) {
        out.clear();
        return 0;
    }
    int row;
    if (is_da0_resolved(type) || is_fa0_resolved(type)) {
        // The occurrence moves the owning record; the child is the first of its type
        // stored under it.
        int key = move_cursor(is_da0_resolved(type) ? DA0 : FA0, occurrence);
        if constexpr (kTraceEnabled) {
            if (is_da0_resolved(type)) std::fprintf(stderr, "get_EMC_field - DA0nRecord %d\n", key);
        }
        row = first_child(key, type);
        directory_[static_cast<size_t>(type)].cursor = row;
    } else {
        row = move_cursor(type, occurrence);
    }
    return read_field(row, type, field, out);
}

int ClaimTable::first_nonblank_field(int type, int occurrence, int field, FieldValue& out) {
    out.clear();
    if (type < 0 || type >= kRecordTypeCount) return 0;
    TypeDirectory& entry = directory_[static_cast<size_t>(type)];
    if (occurrence == kFirst) entry.cursor = entry.first;
    const FieldSpec& spec = spec_.field(type, field);
    while (entry.cursor != 0) {
        char first = spec.start < row_length_[static_cast<size_t>(entry.cursor)] ? row_data(entry.cursor)[spec.start] : '\0';
        if (static_cast<signed char>(first) > 32) break;
        entry.cursor = links_[static_cast<size_t>(entry.cursor)].next;
    }
    if (entry.cursor == 0) {
        last_field_row_ = 0;
        return 0;
    }
    int row = entry.cursor;
    read_field(row, type, field, out);
    if (is_da0_child(type)) directory_[DA0].cursor = links_[static_cast<size_t>(row)].parent;
    if (is_fa0_child(type)) directory_[FA0].cursor = links_[static_cast<size_t>(row)].parent;
    return row;
}

void ClaimTable::consume_last_field() {
    if (last_field_row_ <= 0 || last_field_offset_ >= row_length_[static_cast<size_t>(last_field_row_)]) return;
    row_data(last_field_row_)[last_field_offset_] = '\0';
}

}  // namespace emc
