// The GA0 fields that the claim's and the line's ambulance loops both read: the condition
// answers of CRC 07 and the pick-up and drop-off addresses.
#pragma once

#include <string_view>

#include "emc/emc_fields.h"

namespace professional {

// A condition answer field (Y or N) with the code CRC 07 lists it by and the guides that
// write it.
struct AmbulanceCondition {
    emc::FieldRef answer;
    std::string_view code;
    bool in_4010;
    bool in_5010;
};

inline constexpr AmbulanceCondition kAmbulanceConditions[] = {
    {emc::fields::ga0::condition_01, "01", true, true},  {emc::fields::ga0::condition_02, "02", true, false},
    {emc::fields::ga0::condition_03, "03", true, false}, {emc::fields::ga0::condition_04, "04", true, true},
    {emc::fields::ga0::condition_05, "05", true, true},  {emc::fields::ga0::condition_06, "06", true, true},
    {emc::fields::ga0::condition_07, "07", true, true},  {emc::fields::ga0::condition_08, "08", true, true},
    {emc::fields::ga0::condition_09, "09", true, true},  {emc::fields::ga0::condition_12, "12", false, true},
    {emc::fields::ga0::condition_60, "60", true, false},
};

// The fields of one location's address, in N3/N4 order.
struct AmbulanceAddressFields {
    emc::FieldRef line_1, line_2, city, state, postal_code, country;
};

inline constexpr AmbulanceAddressFields kPickUpAddress{
    emc::fields::ga0::pick_up_address_1, emc::fields::ga0::pick_up_address_2, emc::fields::ga0::pick_up_city,
    emc::fields::ga0::pick_up_state,     emc::fields::ga0::pick_up_zip,       emc::fields::ga0::pick_up_country};
inline constexpr AmbulanceAddressFields kDropOffAddress{
    emc::fields::ga0::drop_off_address_1, emc::fields::ga0::drop_off_address_2, emc::fields::ga0::drop_off_city,
    emc::fields::ga0::drop_off_state,     emc::fields::ga0::drop_off_zip,       emc::fields::ga0::drop_off_country};

}  // namespace professional
