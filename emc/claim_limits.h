// Fixed sizes of the claim storage: rows of the claim table and their width.
#pragma once

#include <cstddef>

namespace emc {

inline constexpr int kRowCount = 3001;      // rows 0..3000; row 0 is never filled
inline constexpr size_t kRowWidth = 998;    // characters per stored record
inline constexpr size_t kMaxLineRead = 997; // a read of this many characters is an overrun

}  // namespace emc
