// The fixed list of EMC record IDs the converter knows, and the record type index
// (position in the list) by which every other module names a record type. The list itself
// (RecordType, kRecordTypeCount, kRecordIdList) is generated into emc/emc_fields.h.
#pragma once

#include <string_view>

#include "emc/emc_fields.h"

namespace emc {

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
