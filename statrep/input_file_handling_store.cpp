/*
 * Keeps the segments of the current response in 47 fixed slots and answers lookups by loop name
 * and element path. InitResponseStore has to run first, since it builds the slots, the cached
 * views of their first records and the loop table. Storing copies a segment's texts into a slot
 * and notes how many records are filled, so that clearing visits only those. A lookup parses the
 * path, finds the loop's slot range, takes the first matching record and cuts out the element or
 * component.
 */
#include "statrep/input_file_handling_store.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "statrep/string_utilities.h"

namespace statrep {

namespace {

// What each of the 47 slots holds: its number of texts (0 for an STC slot of ten
// TSTCSegment records) and the fixed Count of its records.
struct SlotLayout {
    int texts;
    std::int32_t count;
};
// Count is the highest field index kept, so kREF{3, 2} holds the identifier and two elements. An
// STC record has 14 texts but Count 12, which leaves Fields[13] empty; kAnsi with Count 0 keeps
// only the identifier.
constexpr SlotLayout kNM1{10, 9}, kPER{9, 8}, kTRN{4, 3}, kDTP{4, 3}, kDMG{4, 3}, kSVC{8, 7},
    kREF{3, 2}, kQTY{3, 2}, kAMT{3, 2}, kSTC{0, 12}, kAnsi{14, 0};

// The position in this table is the slot number, so its order has to agree with the slot constants
// and with the ranges in loops_.
constexpr std::array<SlotLayout, slot::kSlotCount> kSlotLayouts = {
    kNM1, kPER, kTRN, kDTP, kDTP,                          // 0-4    2100A, 2200A
    kNM1, kTRN, kSTC, kQTY, kQTY, kAMT, kAMT,              // 5-11   2100B, 2200B
    kNM1, kNM1, kTRN, kSTC,                                // 12-15  2100C, 2100C_2, 2200C
    kREF, kREF, kREF, kREF, kREF, kREF, kQTY, kQTY, kAMT, kAMT,  // 16-25 2200C
    kDMG, kNM1, kDMG, kNM1,                                // 26-29  2000D, 2100D, 2000E, 2100E
    kTRN, kSTC, kREF, kREF, kREF, kREF, kREF, kREF, kREF, kREF, kDTP,  // 30-40 2200D
    kSVC, kSTC, kREF, kREF, kDTP,                          // 41-45  2220D
    kAnsi,                                                 // 46
};

template <std::size_t N>
TSegmentRecord<N> make_record(std::int32_t count) {
    TSegmentRecord<N> record;
    record.Count = count;
    return record;
}

// Copies Fields[0] to Fields[count] of the segment; the other texts become empty. The texts
// keep their storage, so that storing a segment allocates nothing once the slot has been used.
void copy_fields(const TAnsiRecord& segment, std::int32_t count, std::string* fields, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        // The count is the slot's fixed one, not the segment's: a REF slot with count 2 takes
        // fields 0 to 2, and a longer segment loses the rest.
        bool kept = static_cast<std::int64_t>(i) <= count && i < segment.Fields.size();
        if (kept) {
            fields[i] = segment.Fields[i];
        } else {
            fields[i].clear();
        }
    }
}

// Equality of the short texts GetValue compares (segment identifiers and qualifiers): no
// library call for a few bytes.
bool same_short_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = a.size(); i > 0; --i) {
        if (a[i - 1] != b[i - 1]) return false;
    }
    return true;
}

// A name of up to seven characters and its length in one number, so that finding a loop
// compares numbers; a longer name gives 0, which no loop name packs to.
std::uint64_t packed_loop_name(std::string_view name) {
    if (name.size() > 7) return 0;
    // Length plus one goes in first and ends up above the characters: seven characters take 56
    // bits, which leaves the top byte for it. The empty name packs to 1, so it can be found and
    // differs from the 0 of a name that is too long.
    std::uint64_t packed = name.size() + 1;
    for (char c : name) packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed;
}

// The number of a path part, made only of digits; -1 when it is empty or holds any other
// character (the path is then not valid). Huge numbers saturate.
std::int64_t path_number(std::string_view text) { return DigitsValue(text, -1); }

}  // namespace

namespace {

// The Count and texts of record `index` of a slot, const or not; index 0 for a single record.
template <typename Slot>
auto record_of(Slot& slot, size_t index) {
    // Both branches return the same tuple of pointers into the slot, so callers need not know the
    // record type. The index is not checked here; it has to come from valid_record or stay below
    // the filled count.
    return std::visit(
        [index](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, TSTCRecords>) {
                auto& record = value[index];
                return std::make_tuple(&record.Count, record.Fields.data(), record.Fields.size());
            } else {
                return std::make_tuple(&value.Count, value.Fields.data(), value.Fields.size());
            }
        },
        slot);
}

}  // namespace

void ResponseStore::InitResponseStore() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotLayout& layout = kSlotLayouts[i];
        switch (layout.texts) {
            case 14: slots_[i] = make_record<14>(layout.count); break;
            case 10: slots_[i] = make_record<10>(layout.count); break;
            case 9: slots_[i] = make_record<9>(layout.count); break;
            case 8: slots_[i] = make_record<8>(layout.count); break;
            case 4: slots_[i] = make_record<4>(layout.count); break;
            case 3: slots_[i] = make_record<3>(layout.count); break;
            // Zero texts marks an STC slot: ten records of 14 texts, each with Count 12.
            default: {
                TSTCRecords records;
                records.fill(make_record<14>(layout.count));
                slots_[i] = records;
            }
        }
    }
    filled_records_.fill(0);
    // The views are taken only after the slots have their final record types. They stay good while
    // texts change in place, but assigning a slot anew calls for taking them again.
    for (size_t i = 0; i < slots_.size(); ++i) {
        auto [count, fields, size] = record_of(slots_[i], 0);
        first_records_[i] = {*count, fields, size};
    }
    // Name, first slot and number of slots: 2200D starts at 30 with 11 slots and so ends at 40,
    // just before 2220D at 41. The ranges join without gaps from 0 to 46.
    loops_ = {
        {"2100A", 0, 2},  {"2200A", 2, 3},    {"2100B", 5, 1},   {"2200B", 6, 6},
        {"2100C", 12, 1}, {"2100C_2", 13, 1}, {"2200C", 14, 12}, {"2000D", 26, 1},
        {"2100D", 27, 1}, {"2000E", 28, 1},   {"2100E", 29, 1},  {"2200D", 30, 11},
        {"2220D", 41, 5}, {"", 46, 1},
    };
    packed_loop_names_.clear();
    for (const TLoopAssociationEntry& entry : loops_) packed_loop_names_.push_back(packed_loop_name(entry.LoopName));
}


bool ResponseStore::valid_record(int slot, int index) const {
    if (slot < 0 || slot >= slot::kSlotCount || index < 0) return false;
    bool is_status = std::holds_alternative<TSTCRecords>(slots_[static_cast<size_t>(slot)]);
    return index < (is_status ? static_cast<int>(kStatusRecordsPerSlot) : 1);
}

ResponseStore::RecordView ResponseStore::Record(int slot, int index) const {
    if (index == 0 && slot >= 0 && slot < slot::kSlotCount) return first_records_[static_cast<size_t>(slot)];
    if (!valid_record(slot, index)) return {0, nullptr, 0};
    auto [count, fields, size] = record_of(slots_[static_cast<size_t>(slot)], static_cast<size_t>(index));
    return {*count, fields, size};
}

void ResponseStore::StoreSegment(int slot, const TAnsiRecord& segment) {
    StoreStatus(slot, 0, segment);
}

// A slot or index out of range is ignored without an error.
void ResponseStore::StoreStatus(int slot, int index, const TAnsiRecord& segment) {
    if (!valid_record(slot, index)) return;
    auto [count, fields, size] = record_of(slots_[static_cast<size_t>(slot)], static_cast<size_t>(index));
    copy_fields(segment, *count, fields, size);
    note_filled(slot, index);
}

// The filled number is one past the highest index stored: index 2 makes it 3, and a later store at
// index 0 leaves it at 3.
void ResponseStore::note_filled(int slot, int index) {
    int& filled = filled_records_[static_cast<size_t>(slot)];
    if (index >= filled) filled = index + 1;
}

// Both bounds are included. The Counts stay, since they belong to the layout and later stores copy
// by them.
void ResponseStore::clear_slots(int first, int last) {
    for (int s = first; s <= last; ++s) {
        int& filled = filled_records_[static_cast<size_t>(s)];
        for (int index = 0; index < filled; ++index) {
            auto [count, fields, size] = record_of(slots_[static_cast<size_t>(s)], static_cast<size_t>(index));
            for (size_t i = 0; i < size; ++i) fields[i].clear();
        }
        filled = 0;
    }
}

// The letter decides first and the number second, so 2200B is above 2000C, while 2200A is not at
// or above 2000A. Only five characters count, which makes 2000C_2 rank as 2000C.
bool LevelAtOrAbove(std::string_view a, std::string_view b) {
    char letter_a = a.size() > 4 ? a[4] : '\0';
    char letter_b = b.size() > 4 ? b[4] : '\0';
    if (letter_a != letter_b) return letter_a < letter_b;
    return a.substr(0, 4) <= b.substr(0, 4);
}

void ResponseStore::ClearFrom(std::string_view level) {
    // The claim slots are emptied only for these two levels. The table below then adds the patient
    // slots 28 and 29 for 2200D, because D ranks above E, while 2200E keeps them.
    if (level == "2200D" || level == "2200E") clear_slots(30, 40);
    struct Group {
        const char* name;
        int first;
        int last;
    };
    static constexpr Group kGroups[] = {
        {"2000E", 28, 29}, {"2000D", 26, 27}, {"2200C", 14, 25}, {"2000C", 12, 12},
        {"2000C_2", 13, 13}, {"2200B", 6, 11}, {"2000B", 5, 5},  {"2000A", 0, 1},
        {"2200A", 2, 4},
    };
    for (const Group& group : kGroups) {
        if (LevelAtOrAbove(level, group.name)) clear_slots(group.first, group.last);
    }
}

void ResponseStore::ClearServiceLine() { clear_slots(slot::kSVC_2220D, slot::kDTP_2220D); }

// A path is an identifier, a two-digit element, an optional -component and *qualifiers. REF02*EJ
// gives identifier REF, element 2 and qualifier EJ; STC01-2 gives element 1 and component 2.
ElementPath ParseElementPath(std::string_view path) {
    ElementPath result;
    std::string_view head = path;
    size_t star = path.find('*');
    if (star != std::string_view::npos) {
        head = path.substr(0, star);
        std::string rest = Trim(path.substr(star + 1));
        std::string_view remaining = rest;
        while (!remaining.empty() && result.qualifiers.size() < kMaxQualifiers) {
            // A star with nothing before it is an empty qualifier, which matches anything:
            // NM103**X gives an empty first qualifier and X as the second.
            if (remaining.front() == '*') {
                result.qualifiers.emplace_back();
                remaining.remove_prefix(1);
                continue;
            }
            size_t next = remaining.find('*');
            result.qualifiers.push_back(Trim(remaining.substr(0, next)));
            remaining = next == std::string_view::npos ? std::string_view() : remaining.substr(next + 1);
        }
    }
    std::string text = Trim(head);
    size_t dash = text.find('-');
    if (dash != std::string::npos) {
        result.component = path_number(std::string_view(text).substr(dash + 1));
        text.resize(dash);
    }
    if (text.size() < 2) return result;
    result.element = path_number(std::string_view(text).substr(text.size() - 2));
    result.identifier = text.substr(0, text.size() - 2);
    result.valid = result.element >= 0 && result.component >= 0;
    return result;
}

// Component 0 means the whole element. With ':' as separator, component 2 of A1:19:PR drops "A1:"
// and then cuts at the next ':' to give 19. Without a separator, component 1 is the whole text and
// higher ones are empty.
std::string_view ResponseStore::element_view(const RecordView& record, const ElementPath& path) const {
    if (!path.valid || !record.fields || path.element > record.count ||
        path.element >= static_cast<std::int64_t>(record.size)) {
        return {};
    }
    std::string_view value = record.fields[path.element];
    if (path.component > 0) {
        int separator = reader_.ComponentSeparator();
        // Drop component - 1 leading components; once none is left the rest stays empty,
        // so a huge component number costs no more than the components there are.
        for (std::int64_t n = 1; n < path.component && !value.empty(); ++n) {
            size_t at = separator == kNoDelimiter ? std::string_view::npos
                                                  : value.find(static_cast<char>(separator));
            value = at == std::string_view::npos ? std::string_view() : value.substr(at + 1);
        }
        if (separator != kNoDelimiter) {
            size_t at = value.find(static_cast<char>(separator));
            if (at != std::string_view::npos) value = value.substr(0, at);
        }
    }
    return TrimmedView(value);
}

std::string ResponseStore::GetValue(std::string_view loop_name, std::string_view element_path) const {
    return GetValue(loop_name, ParseElementPath(element_path));
}

std::string ResponseStore::GetValue(std::string_view loop_name, const ElementPath& path) const {
    return GetValue(FindLoop(loop_name), path);
}

const TLoopAssociationEntry* ResponseStore::FindLoop(std::string_view loop_name) const {
    const std::uint64_t packed = packed_loop_name(loop_name);
    if (packed == 0) return nullptr;
    for (size_t i = 0; i < packed_loop_names_.size(); ++i) {
        if (packed_loop_names_[i] == packed) return &loops_[i];
    }
    return nullptr;
}

std::string ResponseStore::GetValue(const TLoopAssociationEntry* loop, const ElementPath& path) const {
    return std::string(GetValueView(loop, path));
}

std::string_view ResponseStore::GetValueView(const TLoopAssociationEntry* loop, const ElementPath& path) const {
    if (!loop) return {};
    if (!path.valid || path.identifier.empty()) return {};
    // The first match in slot order wins, and only record 0 of an STC slot is looked at. An
    // emptied slot has an empty Fields[0] and so cannot match.
    for (int s = loop->FirstSlot; s < loop->FirstSlot + loop->SlotCount; ++s) {
        const RecordView& record = first_records_[static_cast<size_t>(s)];
        if (!record.fields || !same_short_text(record.fields[0], path.identifier)) continue;
        bool matches = true;
        for (size_t k = 1; k <= path.qualifiers.size() && matches; ++k) {
            const std::string& qualifier = path.qualifiers[k - 1];
            // Qualifier k is compared with element k. One that is empty or lies beyond the
            // record's Count is passed over rather than failing the match.
            if (qualifier.empty() || static_cast<std::int64_t>(k) > record.count ||
                k >= record.size) {
                continue;
            }
            matches = same_short_text(record.fields[k], qualifier);
        }
        if (matches) return element_view(record, path);
    }
    return {};
}

std::string ResponseStore::ReadStatusElement(const TSTCSegment& record,
                                             std::string_view element_path) const {
    return ReadStatusElement(record, ParseElementPath(element_path));
}

std::string ResponseStore::ReadStatusElement(const TSTCSegment& record, const ElementPath& path) const {
    return std::string(ReadStatusElementView(record, path));
}

// Only the element and component of the path are used; its identifier and qualifiers are not
// checked. The view points into the caller's record, which must outlive it.
std::string_view ResponseStore::ReadStatusElementView(const TSTCSegment& record, const ElementPath& path) const {
    RecordView view{record.Count, record.Fields.data(), record.Fields.size()};
    return element_view(view, path);
}

// Returns the live slot, so a later store or clear changes what the caller sees. All ten records
// come back, and unused ones have empty texts though their Count is still 12, so only the texts
// tell which are in use.
std::pair<const TSTCRecords*, std::string> ResponseStore::ReadStatusRecords(std::string_view level) const {
    // Static, so that the pointer given for an unknown level stays valid after the return.
    static const TSTCRecords kEmpty{};
    struct Heading {
        const char* level;
        int slot;
        const char* text;
    };
    static constexpr Heading kHeadings[] = {
        {"2200B", slot::kSTC_2200B, "Receiver Status:"},
        {"2200C", slot::kSTC_2200C, "Provider Status:"},
        {"2200D", slot::kSTC_2200D, "Status General:"},
        {"2220D", slot::kSTC_2220D, "Line Item Status:"},
    };
    for (const Heading& heading : kHeadings) {
        if (level == heading.level) {
            return {&std::get<TSTCRecords>(slots_[static_cast<size_t>(heading.slot)]), heading.text};
        }
    }
    return {&kEmpty, std::string()};
}

}  // namespace statrep
