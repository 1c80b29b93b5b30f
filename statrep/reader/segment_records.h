// Plain segment records: the current segment of the reader and the segment records that the
// response store keeps, one type per stored segment kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace statrep {

// Count followed by a fixed array of texts: Fields[0] is the segment identifier and
// Fields[n] the n-th element.
template <std::size_t N>
struct TSegmentRecord {
    static constexpr std::size_t kFieldCount = N;
    std::int32_t Count = 0;
    std::array<std::string, N> Fields{};
};

using TAnsiRecord = TSegmentRecord<14>;  // the current segment; Count = fields read
using TSTCSegment = TSegmentRecord<14>;
using TNM1Segment = TSegmentRecord<10>;
using TPERSegment = TSegmentRecord<9>;
using TDMGSegment = TSegmentRecord<4>;
using TTRNSegment = TSegmentRecord<4>;
using TREFSegment = TSegmentRecord<3>;
using TDTPSegment = TSegmentRecord<4>;
using TQTYSegment = TSegmentRecord<3>;
using TAMTSegment = TSegmentRecord<3>;
using TSVCSegment = TSegmentRecord<8>;

// A segment as views of texts kept elsewhere (the reader's buffers, or a TAnsiRecord): Count
// (0 to 14) and Fields mean what they mean in TAnsiRecord, and every field from Count on is
// empty.
inline constexpr std::int32_t kSegmentFieldCount = static_cast<std::int32_t>(TAnsiRecord::kFieldCount);
struct TSegmentView {
    std::int32_t Count = 0;
    std::array<std::string_view, TAnsiRecord::kFieldCount> Fields{};
};

// A record whose Count leaves texts behind it (made by hand rather than read) gets the
// Count that covers them.
inline TSegmentView ViewOfRecord(const TAnsiRecord& record) {
    TSegmentView view;
    view.Count = record.Count < 0 ? 0 : record.Count > kSegmentFieldCount ? kSegmentFieldCount : record.Count;
    for (std::size_t i = 0; i < record.Fields.size(); ++i) {
        view.Fields[i] = record.Fields[i];
        if (!record.Fields[i].empty() && view.Count <= static_cast<std::int32_t>(i)) {
            view.Count = static_cast<std::int32_t>(i) + 1;
        }
    }
    return view;
}

// Status records of one STC slot, in file order.
inline constexpr std::size_t kStatusRecordsPerSlot = 10;
using TSTCRecords = std::array<TSTCSegment, kStatusRecordsPerSlot>;

}  // namespace statrep
