// The response store: fixed slots, one per segment role, into which the loop parser copies
// recognised segments, and the element paths by which the writers read values back, addressed
// by loop name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "statrep/reader/segment_records.h"
#include "statrep/reader/x12_reader.h"

namespace statrep {

struct TLoopAssociationEntry {
    std::string LoopName;
    std::int32_t FirstSlot = 0;
    std::int32_t SlotCount = 0;
};

// Slot numbers, for the loop parser and the tests.
namespace slot {
inline constexpr int kNM1_2100A = 0, kPER_2100A = 1, kTRN_2200A = 2, kDTP050_2200A = 3,
                     kDTP009_2200A = 4, kNM1_2100B = 5, kTRN_2200B = 6, kSTC_2200B = 7,
                     kQTY90_2200B = 8, kQTYAA_2200B = 9, kAMTYU_2200B = 10, kAMTYY_2200B = 11,
                     kNM1_2100C = 12, kNM1_2100C_2 = 13, kTRN_2200C = 14, kSTC_2200C = 15,
                     kREF0B_2200C = 16,  // 16 to 21: REF 0B, 1G, G2, LU, SY, TJ
                     kQTYQA_2200C = 22, kQTYQC_2200C = 23, kAMTYU_2200C = 24, kAMTYY_2200C = 25,
                     kDMG_2000D = 26, kNM1_2100D = 27, kDMG_2000E = 28, kNM1_2100E = 29,
                     kTRN_2200D = 30, kSTC_2200D = 31,
                     kREF1K_2200D = 32,  // 32 to 39: REF 1K, BLT, EA, LU, EJ, XZ, VV, D9
                     kDTP_2200D = 40, kSVC_2220D = 41, kSTC_2220D = 42, kREFFJ_2220D = 43,
                     kREFXZ_2220D = 44, kDTP_2220D = 45, kUnnamed = 46;
inline constexpr int kSlotCount = 47;
}  // namespace slot

// The slots of a range, one bit per slot (first to last, both included).
constexpr std::uint64_t SlotBits(int first, int last) {
    return ((std::uint64_t{2} << last) - 1) & ~((std::uint64_t{1} << first) - 1);
}

// The level order of the loop names: true when level a is at or above level b.
constexpr bool LevelAtOrAbove(std::string_view a, std::string_view b) {
    char letter_a = a.size() > 4 ? a[4] : '\0';
    char letter_b = b.size() > 4 ? b[4] : '\0';
    if (letter_a != letter_b) return letter_a < letter_b;
    return a.substr(0, 4) <= b.substr(0, 4);
}

// The slots that ClearFrom(level) empties: slots 30 to 40 for exactly "2200D" or "2200E",
// then each group of slots whose level is at or below `level`.
constexpr std::uint64_t SlotsClearedFrom(std::string_view level) {
    struct Group {
        std::string_view name;
        int first;
        int last;
    };
    constexpr Group kGroups[] = {
        {"2000E", 28, 29}, {"2000D", 26, 27}, {"2200C", 14, 25}, {"2000C", 12, 12},
        {"2000C_2", 13, 13}, {"2200B", 6, 11}, {"2000B", 5, 5},  {"2000A", 0, 1},
        {"2200A", 2, 4},
    };
    std::uint64_t slots = 0;
    if (level == "2200D" || level == "2200E") slots |= SlotBits(slot::kTRN_2200D, slot::kDTP_2200D);
    for (const Group& group : kGroups) {
        if (LevelAtOrAbove(level, group.name)) slots |= SlotBits(group.first, group.last);
    }
    return slots;
}

// Parsed element path: segment identifier, element and component number, qualifiers for
// elements 1, 2, ... (an empty qualifier places no condition). A path whose element number is
// not two digits, or whose "-" is not followed by digits, is not valid and reads as empty.
// ParseElementPath also notes, one bit per slot, where a segment of the kind the loop parser
// stores there can match the path (candidate_slots) and where any such segment does
// (certain_slots), so that a search looks at those slots only; a path made otherwise
// (prepared false) is searched through every slot of its loop.
struct ElementPath {
    bool valid = false;
    std::string identifier;
    std::int64_t element = 0;
    std::int64_t component = 0;
    std::vector<std::string> qualifiers;
    bool prepared = false;
    std::uint64_t candidate_slots = 0;
    std::uint64_t certain_slots = 0;
};
inline constexpr std::size_t kMaxQualifiers = 20;
ElementPath ParseElementPath(std::string_view path);

class ResponseStore {
public:
    // Component separators are those of the reader's current interchange at read time.
    explicit ResponseStore(const X12Reader& reader) : reader_(reader) { InitResponseStore(); }
    ResponseStore(const ResponseStore&) = delete;
    ResponseStore& operator=(const ResponseStore&) = delete;

    // Sets every Count as fixed for its slot, empties every text and builds the loop
    // association table.
    void InitResponseStore();

    // Copy Fields[0] to Fields[Count] of `segment` into a slot (into record `index` of an
    // STC slot). Elements beyond the slot's Count are not kept; missing ones are empty.
    void StoreSegment(int slot, const TSegmentView& segment) { StoreStatus(slot, 0, segment); }
    void StoreStatus(int slot, int index, const TSegmentView& segment);
    void StoreSegment(int slot, const TAnsiRecord& segment) { StoreStatus(slot, 0, ViewOfRecord(segment)); }
    void StoreStatus(int slot, int index, const TAnsiRecord& segment) {
        StoreStatus(slot, index, ViewOfRecord(segment));
    }

    void ClearFrom(std::string_view level) { ClearSlots(SlotsClearedFrom(level)); }
    // Empties the slots of the bits set (see SlotBits and SlotsClearedFrom).
    void ClearSlots(std::uint64_t slots);
    void ClearServiceLine() { ClearSlots(kServiceLineSlots); }
    static constexpr std::uint64_t kServiceLineSlots = SlotBits(slot::kSVC_2220D, slot::kDTP_2220D);

    // Clearing put off until the slots are read, for the loop parser, which empties slots
    // and at once stores the next segments into most of them: a marked slot counts as empty,
    // a segment stored into it empties the slot's other records and takes the place of the
    // texts of its record (reusing their storage), and ClearMarkedSlots empties the marked
    // slots no segment came for. Nothing may read the store while a slot is marked.
    void MarkForClearing(std::uint64_t slots);
    void ClearMarkedSlots();

    std::string GetValue(std::string_view loop_name, std::string_view element_path) const;
    // The same with a path parsed once by ParseElementPath, for callers that read the same
    // values for every response.
    std::string GetValue(std::string_view loop_name, const ElementPath& path) const;
    // The entry of a loop name (nullptr for a name of no loop), and GetValue with the loop
    // found already; the entry stays valid until the next InitResponseStore.
    const TLoopAssociationEntry* FindLoop(std::string_view loop_name) const;
    std::string GetValue(const TLoopAssociationEntry* loop, const ElementPath& path) const;
    // One value of an STC record by element path (the identifier of the path is ignored).
    std::string ReadStatusElement(const TSTCSegment& record, std::string_view element_path) const;
    // The same with a path parsed once by ParseElementPath, for callers that read the same
    // elements of many records.
    std::string ReadStatusElement(const TSTCSegment& record, const ElementPath& path) const;
    // The same values as GetValue and ReadStatusElement without a copy: the view points into
    // the stored record and stays valid until the store next changes.
    std::string_view GetValueView(const TLoopAssociationEntry* loop, const ElementPath& path) const;
    std::string_view ReadStatusElementView(const TSTCSegment& record, const ElementPath& path) const;

    // The STC records of level "2200B", "2200C", "2200D" or "2220D" and the heading of the
    // status block; another level gives ten empty records and an empty heading.
    std::pair<const TSTCRecords*, std::string> ReadStatusRecords(std::string_view level) const;

    const std::vector<TLoopAssociationEntry>& LoopAssociations() const { return loops_; }

    // The fields and Count of one record of a slot (record 0 for a single-record slot).
    struct RecordView {
        std::int32_t count;
        const std::string* fields;
        std::size_t size;
    };
    RecordView Record(int slot, int index = 0) const;

private:
    // The record types by size: TNM1Segment (10 texts), TPERSegment (9), TSVCSegment (8),
    // TDMGSegment = TTRNSegment = TDTPSegment (4), TREFSegment = TQTYSegment = TAMTSegment (3),
    // TAnsiRecord (14, slot 46 only), and the ten TSTCSegment records of an STC slot.
    using SlotRecord = std::variant<TSegmentRecord<14>, TSegmentRecord<10>, TSegmentRecord<9>,
                                    TSegmentRecord<8>, TSegmentRecord<4>, TSegmentRecord<3>,
                                    TSTCRecords>;
    bool valid_record(int slot, int index) const {
        return slot >= 0 && slot < slot::kSlotCount && index >= 0 &&
               index < records_per_slot_[static_cast<std::size_t>(slot)];
    }
    // The value of the first record among the slots whose identifier and qualifiers match
    // the path; the records of the slots in `certain` match whenever they hold a segment.
    std::string_view search(std::uint64_t slots, std::uint64_t certain, const ElementPath& path) const;
    void clear_record(std::size_t slot, std::size_t index);

    const X12Reader& reader_;

    std::array<SlotRecord, slot::kSlotCount> slots_;
    // The texts of every record of each slot, found once: the slots never change their
    // record type. An STC slot has ten records, the others one.
    std::array<std::array<std::string*, kStatusRecordsPerSlot>, slot::kSlotCount> record_fields_{};
    std::array<int, slot::kSlotCount> records_per_slot_{};
    // Record 0 of each slot as the searches read it.
    std::array<RecordView, slot::kSlotCount> first_records_{};
    // The records of each slot (from record 0) that may hold text since the slot was last
    // cleared, and the slots with any such record, so that clearing touches only those.
    std::array<int, slot::kSlotCount> filled_records_{};
    std::uint64_t filled_slots_ = 0;
    // The leading texts of each record that may hold text.
    std::array<std::array<std::uint8_t, kStatusRecordsPerSlot>, slot::kSlotCount> extents_{};
    // Slots marked for clearing (MarkForClearing).
    std::uint64_t marked_slots_ = 0;
    // Slots whose record 0 holds a segment other than the loop parser stores there (another
    // identifier or first qualifier); searches look at these whatever the path.
    std::uint64_t irregular_slots_ = 0;
    std::vector<TLoopAssociationEntry> loops_;
    // The loop names packed into numbers for FindLoop, in the order of loops_.
    std::vector<std::uint64_t> packed_loop_names_;
};

}  // namespace statrep
