// The response store: what each slot holds, storing and clearing segments, element paths and
// the searches that read values back by loop name.
#include "statrep/loops/response_store.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

// What each of the 47 slots holds: its number of texts (0 for an STC slot of ten
// TSTCSegment records) and the fixed Count of its records.
struct SlotLayout {
    int texts;
    std::int32_t count;
};
constexpr SlotLayout kNM1{10, 9}, kPER{9, 8}, kTRN{4, 3}, kDTP{4, 3}, kDMG{4, 3}, kSVC{8, 7},
    kREF{3, 2}, kQTY{3, 2}, kAMT{3, 2}, kSTC{0, 12}, kAnsi{14, 0};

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

// Equality of the short texts GetValue compares (segment identifiers and qualifiers): no
// library call for a few bytes.
bool same_short_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = a.size(); i > 0; --i) {
        if (a[i - 1] != b[i - 1]) return false;
    }
    return true;
}

// What the loop parser stores into each slot: the identifier and, for a slot of one
// qualifier, the first element (empty: any). The unnamed slot takes nothing.
struct SlotDesignation {
    std::string_view identifier;
    std::string_view qualifier;
};

constexpr std::array<SlotDesignation, slot::kSlotCount> kSlotDesignations = {{
    {"NM1", ""}, {"PER", ""}, {"TRN", ""}, {"DTP", "050"}, {"DTP", "009"},             // 0-4
    {"NM1", ""}, {"TRN", ""}, {"STC", ""}, {"QTY", "90"}, {"QTY", "AA"},                // 5-9
    {"AMT", "YU"}, {"AMT", "YY"}, {"NM1", ""}, {"NM1", "1P"}, {"TRN", ""},              // 10-14
    {"STC", ""}, {"REF", "0B"}, {"REF", "1G"}, {"REF", "G2"}, {"REF", "LU"},            // 15-19
    {"REF", "SY"}, {"REF", "TJ"}, {"QTY", "QA"}, {"QTY", "QC"}, {"AMT", "YU"},          // 20-24
    {"AMT", "YY"}, {"DMG", ""}, {"NM1", ""}, {"DMG", ""}, {"NM1", ""},                  // 25-29
    {"TRN", ""}, {"STC", ""}, {"REF", "1K"}, {"REF", "BLT"}, {"REF", "EA"},             // 30-34
    {"REF", "LU"}, {"REF", "EJ"}, {"REF", "XZ"}, {"REF", "VV"}, {"REF", "D9"},          // 35-39
    {"DTP", ""}, {"SVC", ""}, {"STC", ""}, {"REF", "FJ"}, {"REF", "XZ"},                // 40-44
    {"DTP", ""}, {"", ""},                                                              // 45-46
}};

// True when a stored segment is one the loop parser stores into the slot.
bool fits_designation(int slot, const TSegmentView& segment) {
    const SlotDesignation& wanted = kSlotDesignations[static_cast<size_t>(slot)];
    if (wanted.identifier.empty() || !same_short_text(segment.Fields[0], wanted.identifier)) return false;
    return wanted.qualifier.empty() || same_short_text(segment.Fields[1], wanted.qualifier);
}

// The slots where a segment that fits the designation may match a path (candidates), and
// those where any such segment matches it (certain): the designated identifier is the path's,
// and the designated qualifier is the path's only condition.
void note_designated_slots(ElementPath& path) {
    const std::string_view qualifier = path.qualifiers.empty() ? std::string_view() : path.qualifiers[0];
    bool later_conditions = false;
    for (size_t k = 1; k < path.qualifiers.size(); ++k) later_conditions = later_conditions || !path.qualifiers[k].empty();
    path.candidate_slots = 0;
    path.certain_slots = 0;
    for (int s = 0; s < slot::kSlotCount; ++s) {
        const SlotDesignation& d = kSlotDesignations[static_cast<size_t>(s)];
        if (d.identifier.empty() || d.identifier != path.identifier) continue;
        if (!qualifier.empty() && !d.qualifier.empty() && d.qualifier != qualifier) continue;
        path.candidate_slots |= std::uint64_t{1} << s;
        if (!later_conditions && (qualifier.empty() || d.qualifier == qualifier)) {
            path.certain_slots |= std::uint64_t{1} << s;
        }
    }
}

// Without the blanks at either end; most values have none, which two tests settle.
std::string_view trimmed(std::string_view value) {
    if (value.empty() || (static_cast<unsigned char>(value.front()) > 32 &&
                          static_cast<unsigned char>(value.back()) > 32)) {
        return value;
    }
    return TrimmedView(value);
}

// Component `number` (from 1) of an element: component - 1 leading components dropped, each
// time keeping the text after the first separator or nothing when there is none, then the rest
// cut before its next separator. Without a separator the element is one component.
std::string_view component_of(std::string_view value, std::int64_t number, int separator) {
    if (separator == kNoDelimiter) return number == 1 ? value : std::string_view();
    const char mark = static_cast<char>(separator);
    const char* p = value.data();
    const char* const end = p + value.size();
    for (std::int64_t n = 1; n < number; ++n) {
        while (p < end && *p != mark) ++p;
        if (p == end) return {};
        ++p;
    }
    const char* const start = p;
    while (p < end && *p != mark) ++p;
    return std::string_view(start, static_cast<size_t>(p - start));
}

// The value a path names in a record of `size` texts and the given Count: the element,
// its component when the path names one, without blanks at either end. An element beyond
// the record's Count or texts gives the empty value.
inline std::string_view value_in(const std::string* fields, std::int32_t count, size_t size, const ElementPath& path,
                                 int separator) {
    if (!path.valid || path.element > count || path.element >= static_cast<std::int64_t>(size)) return {};
    std::string_view value = fields[path.element];
    if (path.component > 0 && !value.empty()) value = component_of(value, path.component, separator);
    return trimmed(value);
}

// A name of up to seven characters and its length in one number, so that finding a loop
// compares numbers; a longer name gives 0, which no loop name packs to.
std::uint64_t packed_loop_name(std::string_view name) {
    if (name.size() > 7) return 0;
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
            default: {
                TSTCRecords records;
                records.fill(make_record<14>(layout.count));
                slots_[i] = records;
            }
        }
    }
    filled_records_.fill(0);
    for (auto& record_extents : extents_) record_extents.fill(0);
    filled_slots_ = 0;
    irregular_slots_ = 0;
    marked_slots_ = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const bool is_status = std::holds_alternative<TSTCRecords>(slots_[i]);
        records_per_slot_[i] = is_status ? static_cast<int>(kStatusRecordsPerSlot) : 1;
        record_fields_[i].fill(nullptr);
        for (int index = 0; index < records_per_slot_[i]; ++index) {
            record_fields_[i][static_cast<size_t>(index)] = std::get<1>(record_of(slots_[i], static_cast<size_t>(index)));
        }
        auto [count, fields, size] = record_of(slots_[i], 0);
        first_records_[i] = {*count, fields, size};
    }
    loops_ = {
        {"2100A", 0, 2},  {"2200A", 2, 3},    {"2100B", 5, 1},   {"2200B", 6, 6},
        {"2100C", 12, 1}, {"2100C_2", 13, 1}, {"2200C", 14, 12}, {"2000D", 26, 1},
        {"2100D", 27, 1}, {"2000E", 28, 1},   {"2100E", 29, 1},  {"2200D", 30, 11},
        {"2220D", 41, 5}, {"", 46, 1},
    };
    packed_loop_names_.clear();
    for (const TLoopAssociationEntry& entry : loops_) packed_loop_names_.push_back(packed_loop_name(entry.LoopName));
}


ResponseStore::RecordView ResponseStore::Record(int slot, int index) const {
    if (index == 0 && slot >= 0 && slot < slot::kSlotCount) return first_records_[static_cast<size_t>(slot)];
    if (!valid_record(slot, index)) return {0, nullptr, 0};
    auto [count, fields, size] = record_of(slots_[static_cast<size_t>(slot)], static_cast<size_t>(index));
    return {*count, fields, size};
}

namespace {

// Copies n bytes with at most two overlapping moves of a power-of-two size, the way short
// elements are copied most cheaply.
void copy_short(char* to, const char* from, size_t n) {
    if (n >= 8) {
        if (n > 16) {
            std::memcpy(to, from, n);
            return;
        }
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Puts a text into a stored field. A text of the length the field has already overwrites its
// characters in place, without a library call for the few bytes of an element.
void put_text(std::string& field, std::string_view text) {
    if (text.size() == field.size()) {
        copy_short(field.data(), text.data(), text.size());
    } else if (text.empty()) {
        field.clear();
    } else {
        field.assign(text.data(), text.size());
    }
}

}  // namespace

// Only Fields[0] to Fields[Count] of a slot's records are ever written, and of those only the
// first extent fields of a record may hold text; the texts after them are left alone.
void ResponseStore::StoreStatus(int slot, int index, const TSegmentView& segment) {
    if (!valid_record(slot, index)) return;
    const size_t s = static_cast<size_t>(slot);
    const std::uint64_t bit = std::uint64_t{1} << slot;
    const size_t record = static_cast<size_t>(index);
    if ((marked_slots_ & bit) != 0) {
        // The slot was to be emptied: its other records are emptied now, this one is overwritten.
        marked_slots_ &= ~bit;
        for (size_t r = 0; r < static_cast<size_t>(filled_records_[s]); ++r) {
            if (r != record) clear_record(s, r);
        }
        filled_records_[s] = 0;
        if (index != 0) irregular_slots_ &= ~bit;
    }
    const RecordView& layout = first_records_[s];
    const size_t kept = std::min(static_cast<size_t>(layout.count) + 1, layout.size);
    const size_t carried = std::min(kept, static_cast<size_t>(segment.Count));
    std::string* fields = record_fields_[s][record];
    std::uint8_t& extent = extents_[s][record];
    size_t new_extent = 0;
    for (size_t i = 0; i < carried; ++i) {
        const std::string_view text = segment.Fields[i];
        put_text(fields[i], text);
        if (!text.empty()) new_extent = i + 1;
    }
    for (size_t i = carried; i < extent; ++i) fields[i].clear();
    extent = static_cast<std::uint8_t>(new_extent);
    int& filled = filled_records_[s];
    if (index >= filled) filled = index + 1;
    filled_slots_ |= bit;
    if (index == 0) {
        if (fits_designation(slot, segment)) {
            irregular_slots_ &= ~bit;
        } else {
            irregular_slots_ |= bit;
        }
    }
}

void ResponseStore::clear_record(size_t slot, size_t index) {
    std::uint8_t& extent = extents_[slot][index];
    std::string* fields = record_fields_[slot][index];
    for (size_t i = 0; i < extent; ++i) fields[i].clear();
    extent = 0;
}

void ResponseStore::ClearSlots(std::uint64_t slots) {
    std::uint64_t filled_slots = slots & filled_slots_;
    while (filled_slots != 0) {
        const size_t s = static_cast<size_t>(std::countr_zero(filled_slots));
        filled_slots &= filled_slots - 1;
        for (size_t index = 0; index < static_cast<size_t>(filled_records_[s]); ++index) clear_record(s, index);
        filled_records_[s] = 0;
    }
    filled_slots_ &= ~slots;
    irregular_slots_ &= ~slots;
    marked_slots_ &= ~slots;
}

void ResponseStore::MarkForClearing(std::uint64_t slots) { marked_slots_ |= slots & filled_slots_; }

void ResponseStore::ClearMarkedSlots() {
    if (marked_slots_ != 0) ClearSlots(marked_slots_);
}

ElementPath ParseElementPath(std::string_view path) {
    ElementPath result;
    std::string_view head = path;
    size_t star = path.find('*');
    if (star != std::string_view::npos) {
        head = path.substr(0, star);
        std::string rest = Trim(path.substr(star + 1));
        std::string_view remaining = rest;
        while (!remaining.empty() && result.qualifiers.size() < kMaxQualifiers) {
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
    note_designated_slots(result);
    result.prepared = true;
    return result;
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

namespace {

// The slots of a loop entry, one bit per slot; a range that reaches beyond the slots is cut
// to the slots there are.
std::uint64_t slots_of(const TLoopAssociationEntry& loop) {
    const auto first = static_cast<std::uint32_t>(loop.FirstSlot);
    const auto count = static_cast<std::uint32_t>(loop.SlotCount);
    if (first < slot::kSlotCount && count > 0 && count <= slot::kSlotCount - first) {
        return ((std::uint64_t{1} << count) - 1) << first;
    }
    const std::int64_t begin = std::clamp<std::int64_t>(loop.FirstSlot, 0, slot::kSlotCount);
    const std::int64_t end = std::clamp<std::int64_t>(std::int64_t{loop.FirstSlot} + loop.SlotCount, begin, slot::kSlotCount);
    return end > begin ? SlotBits(static_cast<int>(begin), static_cast<int>(end - 1)) : 0;
}

}  // namespace

// The slots are searched in order for the first record whose identifier and qualifiers match.
// A prepared path looks only at the slots that can match: those where the loop parser stores
// segments of the path's identifier and first qualifier, and those holding anything else.
// Mostly the first of them that holds a segment matches for certain, which is settled at once.
std::string_view ResponseStore::GetValueView(const TLoopAssociationEntry* loop, const ElementPath& path) const {
    if (!loop || !path.valid || path.identifier.empty()) return {};
    std::uint64_t slots = slots_of(*loop);
    if (!path.prepared) return search(slots, 0, path);
    slots &= path.candidate_slots | irregular_slots_;
    const std::uint64_t certain = path.certain_slots & ~irregular_slots_;
    while (slots != 0) {
        const int s = std::countr_zero(slots);
        if (((certain >> s) & 1) == 0) return search(slots, certain, path);
        const RecordView& record = first_records_[static_cast<size_t>(s)];
        if (!record.fields[0].empty()) {
            return value_in(record.fields, record.count, record.size, path, reader_.ComponentSeparator());
        }
        slots &= slots - 1;  // an empty slot
    }
    return {};
}

std::string_view ResponseStore::search(std::uint64_t slots, std::uint64_t certain, const ElementPath& path) const {
    const size_t qualifier_count = path.qualifiers.size();
    while (slots != 0) {
        const int s = std::countr_zero(slots);
        const RecordView& record = first_records_[static_cast<size_t>(s)];
        slots &= slots - 1;
        if ((certain >> s) & 1) {
            if (record.fields[0].empty()) continue;  // an empty slot
            return value_in(record.fields, record.count, record.size, path, reader_.ComponentSeparator());
        }
        if (!same_short_text(record.fields[0], path.identifier)) continue;
        bool matches = true;
        for (size_t k = 1; k <= qualifier_count && matches; ++k) {
            const std::string& qualifier = path.qualifiers[k - 1];
            if (qualifier.empty() || static_cast<std::int64_t>(k) > record.count || k >= record.size) continue;
            matches = same_short_text(record.fields[k], qualifier);
        }
        if (matches) return value_in(record.fields, record.count, record.size, path, reader_.ComponentSeparator());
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

std::string_view ResponseStore::ReadStatusElementView(const TSTCSegment& record, const ElementPath& path) const {
    return value_in(record.Fields.data(), record.Count, record.Fields.size(), path, reader_.ComponentSeparator());
}

std::pair<const TSTCRecords*, std::string> ResponseStore::ReadStatusRecords(std::string_view level) const {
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
