// A field of an EMC record type named at compile time: the record type index and the field
// number. emc/emc_fields.h holds one constant per field the converter reads.
#pragma once

namespace emc {

struct FieldRef {
    int type;    // record type index (emc::RecordType)
    int number;  // field number within the record type

    // The field k numbers further on, for reads that walk consecutive fields.
    constexpr FieldRef shifted(int k) const { return FieldRef{type, number + k}; }
};

}  // namespace emc
