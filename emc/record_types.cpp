// Record ID list lookup: an ID is found only at its own three-character position.
#include "emc/record_types.h"

namespace emc {

namespace {
constexpr std::string_view kRecordIdList =
    "AA0AA1BA0BA1BA2CA0CA1CB0DA0DA1DA2DA3DAMDC0DC1DC2EA0EA1EA2EA6EAHEAKEALEAM"
    "FA0FB0FB1FB2FB3FC0FC1FC2FD0FE0GA0GC0GD0GD1GE0GP0GU0GX0GX1GX2HA0HA1JA6JAL"
    "JAMJANXA0YA0ZA0";
static_assert(kRecordIdList.size() == 3 * kRecordTypeCount);
}  // namespace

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
