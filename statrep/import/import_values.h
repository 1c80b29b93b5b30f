// The value of one import field from the response store, by its loop and element path lists
// and its status index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "statrep/loops/response_store.h"

namespace statrep {

// The value of one entry. With a "," in either list: the first loop whose paths, joined by
// blanks, give a non-empty text. Otherwise with a status index of 0 or more: that element of
// the claim's STC record with the index (0 is the first; above 9 is empty). Otherwise the
// value of the one path in the one loop.
std::string GetImportValue(const ResponseStore& store, std::string_view loop_list,
                           std::string_view path_list, std::int32_t status_index);

}  // namespace statrep
