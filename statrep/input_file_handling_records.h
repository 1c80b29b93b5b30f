// Plain segment records of the InputFileHandling module: the current segment of the reader
// and the segment records that the response store keeps, one type per stored segment kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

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

// Status records of one STC slot, in file order.
inline constexpr std::size_t kStatusRecordsPerSlot = 10;
using TSTCRecords = std::array<TSTCSegment, kStatusRecordsPerSlot>;

}  // namespace statrep
