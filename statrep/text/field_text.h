// Field texts of the "|"-separated lines that statrep writes for the billing product (import
// records and summary lines): a value never carries a separator or a line break.
#pragma once

#include <string>
#include <string_view>

namespace statrep {

inline constexpr char kFieldSeparator = '|';

// The value with every "|", CR and LF written as a blank, so that every line keeps its number
// of fields and stays one line.
std::string FieldText(std::string_view value);

}  // namespace statrep
