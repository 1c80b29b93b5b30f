// A provider as the provider loops write it: role key, entity codes, name, address, the
// primary identifier and the secondary identifiers with their qualifiers. The converters'
// provider tables fill it from their own records.
#pragma once

#include <array>

#include "emc/bounded_text.h"

namespace segments {

struct ProviderEntry {
    static constexpr size_t kIdentifierSlots = 30;
    struct Identifier {
        emc::BoundedText<50> identifier;
        emc::BoundedText<3> qualifier;
        emc::BoundedText<30> additional_text;
    };

    emc::BoundedText<4> role_key;
    emc::BoundedText<3> entity_code;
    emc::BoundedText<1> entity_type;
    emc::BoundedText<60> last_name;
    emc::BoundedText<35> first_name;
    emc::BoundedText<25> middle_name;
    emc::BoundedText<10> suffix;
    emc::BoundedText<55> address_1;
    emc::BoundedText<55> address_2;
    emc::BoundedText<55> city;
    emc::BoundedText<2> state;
    emc::BoundedText<15> postal_code;
    emc::BoundedText<3> country;
    emc::BoundedText<50> primary_identifier;
    emc::BoundedText<3> primary_qualifier;
    std::array<Identifier, kIdentifierSlots> secondaries{};
};

}  // namespace segments
