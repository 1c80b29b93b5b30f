// Code normalisations shared by the loop writers: relationship codes and the list test
// for secondary identifier qualifiers.
#pragma once

#include <string>
#include <string_view>

#include "emc/bounded_text.h"

namespace segments {

// True when code is one of the codes of a list written as "|EI|SY|ZZ|": whole codes
// only, so that a part of a code or of the list text never matches.
bool list_has_code(std::string_view list, std::string_view code);


// Dental codes 43, 17, 10 become 19 and 23, 24 become 76; then, unless 4010 mode is on,
// any code outside 01 18 19 20 21 39 40 53 G8 becomes G8.
template <size_t N>
void normalize_relationship_code(emc::BoundedText<N>& code, bool dental_mode, bool mode_4010);
std::string normalize_relationship_code(std::string_view code, bool dental_mode, bool mode_4010);

// Trims the qualifier at both ends, turns 1A 1B 1C 1D 1E 1H into G2, and tells whether
// the result is in the list. The qualifier is changed in place.
template <size_t N>
bool secondary_id_qualifier_test(emc::BoundedText<N>& qualifier, std::string_view list);
std::string_view secondary_id_qualifier_test_value(std::string_view qualifier);

template <size_t N>
void normalize_relationship_code(emc::BoundedText<N>& code, bool dental_mode, bool mode_4010) {
    code = normalize_relationship_code(code.view(), dental_mode, mode_4010);
}

template <size_t N>
bool secondary_id_qualifier_test(emc::BoundedText<N>& qualifier, std::string_view list) {
    qualifier = secondary_id_qualifier_test_value(qualifier.view());
    return list_has_code(list, qualifier.view());
}

}  // namespace segments
