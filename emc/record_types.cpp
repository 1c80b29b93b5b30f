// Record ID list lookup: an ID is found only at its own three-character position.
#include "emc/record_types.h"

namespace emc {

static_assert(kRecordIdList.size() == 3 * kRecordTypeCount);

std::string_view record_id(int type) {
    if (type < 0 || type >= kRecordTypeCount) return {};
    return kRecordIdList.substr(static_cast<size_t>(type) * 3, 3);
}

int find_record_type(std::string_view id) {
    if (id.size() != 3) return -1;
    for (int type = 0; type < kRecordTypeCount; ++type) {
        if (kRecordIdList.compare(static_cast<size_t>(type) * 3, 3, id) == 0) return type;
    }
    return -1;
}

}  // namespace emc
