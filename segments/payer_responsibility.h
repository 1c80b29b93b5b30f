// SBR01, the payer responsibility code, from the payer sequence code of the input.
#pragma once

#include <string_view>

namespace segments {

// The second character of the sequence code: "1" or "A" gives "P", "2" or "B" "S", "3" or
// "C" "T"; any other, or a code shorter than two characters, gives an empty text.
inline std::string_view payer_responsibility_code(std::string_view sequence) {
    switch (sequence.size() > 1 ? sequence[1] : '\0') {
    case '1':
    case 'A':
        return "P";
    case '2':
    case 'B':
        return "S";
    case '3':
    case 'C':
        return "T";
    default:
        return {};
    }
}

}  // namespace segments
