// The occurrence codes of field access, the same for both converters' record stores: the
// current record of a type, the previous or next one, the first or the last.
#pragma once

namespace emc {

struct OccurrenceCodes {
    static constexpr int kCurrent = 0;
    static constexpr int kPrevious = -1;
    static constexpr int kNext = -2;
    static constexpr int kFirst = -3;
    static constexpr int kLast = -4;
};

}  // namespace emc
