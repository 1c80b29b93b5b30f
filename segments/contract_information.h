// The CN1 contract information segment, written at claim level and for a service line from
// six consecutive fields of one record.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// The contract fields as read: type code, amount, percent, code, terms discount percent
// and version; amounts and percents carry 2 implied decimals and an optional overpunch sign.
struct ContractFields {
    std::string_view type;
    std::string_view amount;
    std::string_view percent;
    std::string_view code;
    std::string_view discount;
    std::string_view version;
    // Professional claims print the type code in exactly two characters (a one-character
    // code gets a leading blank); institutional claims write at most two as they are.
    bool type_padded_to_two = true;
};

// CN1: the type code, the amount, the percent, the code, the discount and the version.
// Written when anything follows the type code.
void CN1(x12out::Output& x12, const ContractFields& fields);

}  // namespace segments
