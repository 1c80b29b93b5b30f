// Loading claims into the claim table: claim and batch boundaries, links by type and to
// the owning DA0/FA0 record, and the billing-provider comparison between batches.
#include "emc/claim_table.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "emc/trace_switches.h"

namespace emc {

namespace {
// Billing-provider columns of BA0 and BA1 (0-based offset, length); a new batch whose
// header differs in any of them needs its own billing provider loop.
constexpr std::initializer_list<std::pair<size_t, size_t>> kBa0ProviderColumns = {
    {3, 15}, {46, 22}, {74, 156}, {380, 11}, {444, 95}, {554, 44}};
constexpr std::initializer_list<std::pair<size_t, size_t>> kBa1ProviderColumns = {
    {34, 202}, {320, 189}};

RecordRole role_of(int type) {
    if (type <= BA2) return RecordRole::kFileOrBatchHeader;
    if (type == CA0) return RecordRole::kClaimHeader;
    if (type == DA0) return RecordRole::kPayer;
    if (is_da0_child(type)) return RecordRole::kPayerChild;
    if (type == FA0) return RecordRole::kServiceLine;
    if (is_fa0_child(type)) return RecordRole::kServiceLineChild;
    if (type == XA0) return RecordRole::kClaimTrailer;
    if (type == YA0 || type == ZA0) return RecordRole::kBatchOrFileTrailer;
    return RecordRole::kClaimRecord;
}
}  // namespace

ClaimTable::ClaimTable(const RecordSpec& spec) : spec_(spec) {
    try {
        rows_.reset(new char[static_cast<size_t>(kRowCount) * kRowWidth]());
        links_.assign(kRowCount, Links{});
        child_index_.assign(static_cast<size_t>(kRowCount) * kChildSlots, 0);
        row_length_.assign(kRowCount, 0);
        saved_ba0_.assign(kRowWidth, '\0');
        saved_after_ba0_.assign(kRowWidth, '\0');
    } catch (const std::bad_alloc&) {
        throw FatalError(kExitAllocation, message_allocation_error());
    }
}

void ClaimTable::set_input_blanked_chars(char element, char component, char terminator) {
    const char delimiters[] = {element, component, terminator};
    input_filter_ = InputCharacterFilter(std::string_view(delimiters, sizeof delimiters));
}

void ClaimTable::copy_row(int row, std::vector<char>& copy) const {
    size_t length = row_length_[static_cast<size_t>(row)];
    std::memcpy(copy.data(), row_data(row), length);
    std::memset(copy.data() + length, 0, kRowWidth - length);
}

std::string_view ClaimTable::row_text(int row) const {
    if (row <= 0 || row >= kRowCount) return {};
    const char* data = row_data(row);
    return {data, strnlen(data, row_length_[static_cast<size_t>(row)])};
}

int ClaimTable::first_child(int parent, int child_type) const {
    if (parent < 0 || parent >= kRowCount) return 0;
    if (!is_da0_child(child_type) && !is_fa0_child(child_type)) return 0;
    return child_index_[static_cast<size_t>(parent) * kChildSlots + static_cast<size_t>(child_slot(child_type))];
}

void ClaimTable::clear_directory_from(int first_type) {
    for (int type = first_type; type < kRecordTypeCount; ++type) directory_[static_cast<size_t>(type)] = {};
}

// Clears the rows from the given one on, touching only rows filled since the last clear.
void ClaimTable::clear_rows_from(int row) {
    if (row < 1) row = 1;
    if (row < filled_end_) {
        for (int r = row; r < filled_end_; ++r) {
            row_length_[static_cast<size_t>(r)] = 0;
            links_[static_cast<size_t>(r)] = Links{};
            std::memset(&child_index_[static_cast<size_t>(r) * kChildSlots], 0,
                        kChildSlots * sizeof(uint16_t));
        }
        filled_end_ = row;
    }
    // Children stored without a parent are indexed under row 0.
    for (int slot = 0; slot < kChildSlots; ++slot) {
        if (child_index_[static_cast<size_t>(slot)] >= row) child_index_[static_cast<size_t>(slot)] = 0;
    }
    // A current DA0 or FA0 row that was cleared must not parent the next claim's records.
    if (current_da0_ >= row) current_da0_ = 0;
    if (current_fa0_ >= row) current_fa0_ = 0;
    if (last_field_row_ >= row) last_field_row_ = 0;
}

bool ClaimTable::differs(const char* saved, const char* now,
                         std::initializer_list<std::pair<size_t, size_t>> ranges) const {
    for (auto [offset, length] : ranges) {
        if (std::memcmp(saved + offset, now + offset, length) != 0) return true;
    }
    return false;
}

void ClaimTable::store_record(int type, const char* text, size_t length) {
    int row = next_row_;
    std::memcpy(row_data(row), text, length);
    row_length_[static_cast<size_t>(row)] = static_cast<uint16_t>(length);
    if (row >= filled_end_) filled_end_ = row + 1;

    Links& link = links_[static_cast<size_t>(row)];
    link = Links{};
    TypeDirectory& entry = directory_[static_cast<size_t>(type)];
    if (entry.count == 0) {
        entry.first = entry.last = entry.cursor = row;
    } else {
        links_[static_cast<size_t>(entry.last)].next = row;
        link.previous = entry.last;
    }
    ++entry.count;
    entry.last = row;

    if (type == DA0) current_da0_ = row;
    if (type == FA0) current_fa0_ = row;
    if (type == DA0 || type == FA0) {
        std::memset(&child_index_[static_cast<size_t>(row) * kChildSlots], 0, kChildSlots * sizeof(uint16_t));
    }
    if (is_da0_child(type) || is_fa0_child(type)) {
        link.parent = is_da0_child(type) ? current_da0_ : current_fa0_;
        uint16_t& first = child_index_[static_cast<size_t>(link.parent) * kChildSlots +
                                       static_cast<size_t>(child_slot(type))];
        if (first == 0) first = static_cast<uint16_t>(row);
        if constexpr (kTraceEnabled) {
            std::fprintf(stderr, "%.3s Record %d Parent %d\n", record_id(type).data(), row, link.parent);
        }
    }

    ++next_row_;
    if (next_row_ >= kRowCount) throw FatalError(kExitTableOverflow, message_table_overflow());
}

bool ClaimTable::load_next_claim(LineSource& input) {
    bool claim_started = false;
    char previous_id[4] = "";
    char current_id[4] = "";
    char work[kRowWidth];

    std::string_view line;
    while (input.read_line(line)) {
        if (line.size() >= kMaxLineRead) {
            throw FatalError(kExitRecordTooLong, message_record_too_long(std::string(line.substr(0, 3))));
        }
        // Strip the line end that is there: a line feed, then a carriage return.
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t length = line.size();
        std::memcpy(work, line.data(), length);
        input_filter_.apply(work, length);

        std::memcpy(previous_id, current_id, sizeof current_id);
        size_t id_length = length < 3 ? length : 3;
        std::memcpy(current_id, work, id_length);
        current_id[id_length] = '\0';
        if constexpr (kTraceEnabled) std::fprintf(stderr, "%s\n", current_id);

        if (std::strcmp(current_id, "   ") == 0) throw FatalError(kExitBlankRecordId, message_blank_record_id());
        int type = find_record_type(std::string_view(current_id, id_length));
        if (type < 0) throw FatalError(kExitUnsupportedRecord, message_unsupported_record(current_id));
        sequence_.accept(role_of(type), current_id, input.line_number());

        if (claim_started && type <= CA0) {
            input.unread();
            return true;
        }

        switch (type) {
        case AA0:
            next_row_ = 1;
            clear_directory_from(0);
            clear_rows_from(1);
            header_end_ = 1;
            break;
        case BA0:
            if (batch_mark_ == 0) {
                batch_mark_ = next_row_;
                billing_provider_changed_ = false;
                std::fill(saved_ba0_.begin(), saved_ba0_.end(), '\0');
                std::fill(saved_after_ba0_.begin(), saved_after_ba0_.end(), '\0');
            } else {
                // A later file header may hold more records than the first one did: the
                // batch then starts after them instead of overwriting them.
                if (batch_mark_ < header_end_) batch_mark_ = header_end_;
                next_row_ = batch_mark_;
                claim_mark_ = 0;
                billing_provider_changed_ = false;
                char padded[kRowWidth] = {};
                std::memcpy(padded, work, length);
                if (differs(saved_ba0_.data(), padded, kBa0ProviderColumns)) billing_provider_changed_ = true;
            }
            clear_directory_from(BA0);
            clear_rows_from(batch_mark_);
            break;
        case BA1: {
            char padded[kRowWidth] = {};
            std::memcpy(padded, work, length);
            if (differs(saved_after_ba0_.data(), padded, kBa1ProviderColumns)) billing_provider_changed_ = true;
            break;
        }
        case CA0:
            if (claim_mark_ == 0) {
                claim_mark_ = next_row_;
            } else {
                next_row_ = claim_mark_;
            }
            claim_started = true;
            clear_directory_from(CA0);
            clear_rows_from(claim_mark_);
            if (previous_id[0] == 'B') {
                copy_row(batch_mark_, saved_ba0_);
                copy_row(batch_mark_ + 1, saved_after_ba0_);
            } else {
                billing_provider_changed_ = false;
            }
            break;
        default:
            break;
        }

        store_record(type, work, length);
        if (type == AA0 || type == AA1) header_end_ = next_row_;
    }
    return claim_started;
}

}  // namespace emc
