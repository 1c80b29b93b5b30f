// A UB-92 field named at compile time: the two-digit record number and the field number of
// the record specification. ub92/ub92_fields.h holds one constant per field instconv reads.
#pragma once

namespace ub92 {

struct FieldRef {
    int record;  // record number (01 ... 99)
    int number;  // field number within the record

    // The field k numbers further on, for reads that walk consecutive fields.
    constexpr FieldRef shifted(int k) const { return FieldRef{record, number + k}; }
};

}  // namespace ub92
