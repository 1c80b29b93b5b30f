// The fixed list of EMC record IDs the converter knows, and the record type index
// (position in the list) by which every other module names a record type.
#pragma once

#include <string_view>

namespace emc {

enum RecordType : int {
    AA0, AA1, BA0, BA1, BA2, CA0, CA1, CB0, DA0, DA1, DA2, DA3, DAM, DC0, DC1, DC2,
    EA0, EA1, EA2, EA6, EAH, EAK, EAL, EAM, FA0, FB0, FB1, FB2, FB3, FC0, FC1, FC2,
    FD0, FE0, GA0, GC0, GD0, GD1, GE0, GP0, GU0, GX0, GX1, GX2, HA0, HA1, JA6, JAL,
    JAM, JAN, XA0, YA0, ZA0,
};

inline constexpr int kRecordTypeCount = 53;

// The three-character ID of a record type index.
std::string_view record_id(int type);

// The record type index of a three-character ID, or -1 when the ID is not in the list.
int find_record_type(std::string_view id);

// Children of a DA0 payer record (DA1..DC2) and of an FA0 service line (FB0..JAN).
constexpr bool is_da0_child(int type) { return type >= DA1 && type <= DC2; }
constexpr bool is_fa0_child(int type) { return type >= FB0 && type <= JAN; }

// Child types holding at most one record per parent, read through the parent's cursor.
constexpr bool is_da0_resolved(int type) {
    return type == DA1 || type == DA2 || type == DA3 || type == DC0;
}
constexpr bool is_fa0_resolved(int type) {
    return (type >= FB0 && type <= FC0) || (type >= FD0 && type <= HA1);
}

}  // namespace emc
