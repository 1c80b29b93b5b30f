// What the billing provider and pay-to loops wrote, kept for the comparisons of later loops
// (the pay-to skip rule and the service facility skip rule).
#pragma once

#include "emc/bounded_text.h"

namespace institutional {

struct BillingProviderMemory {
    emc::BoundedText<60> name;
    emc::BoundedText<80> identifier;  // NM109 of 2010AA, empty when none was written
    emc::BoundedText<55> address_1;
    emc::BoundedText<55> address_2;
    emc::BoundedText<30> city;
    emc::BoundedText<2> state;
    emc::BoundedText<15> postal_code;
    emc::BoundedText<80> pay_to_identifier;  // NM109 of 2010AB (4010)
};

}  // namespace institutional
