// The DMG segment of a subscriber or patient: date of birth as D8 and gender code.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// DMG01 "D8", DMG02 the birth date, DMG03 the gender code. Written only with a birth date
// that is a calendar date: a DMG without its date is not one a receiver accepts. Returns
// whether it was written.
bool DMG(x12out::Output& x12, std::string_view birth_date, std::string_view gender);

}  // namespace segments
