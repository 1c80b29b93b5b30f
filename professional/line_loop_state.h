// What the claim provider loops and the service line loops keep for each other: the
// claim's rendering search result, its ambulance pick-up and drop-off locations and
// purchased service entity type, and the values of the line being written (its provider
// table, its rendering provider as written, its procedure code, whether it wrote PS1).
#pragma once

#include "emc/bounded_text.h"
#include "emc/claim_limits.h"
#include "emc/provider_identity.h"
#include "professional/line_provider_table.h"

namespace professional {

// An ambulance location that loop 2310E or 2310F wrote: the GA0 row it came from (0 for
// none) and the element texts as written (empty when the loop was not written).
struct AmbulanceLocation {
    int row = 0;
    emc::BoundedText<60> name;  // drop-off only
    emc::BoundedText<55> address_1;
    emc::BoundedText<55> address_2;
    emc::BoundedText<30> city;
    emc::BoundedText<2> state;
    emc::BoundedText<11> postal_code;
    emc::BoundedText<3> country;

    void clear() { *this = AmbulanceLocation{}; }
};

// The first service line whose rendering provider the claim level reports, as the rendering
// search found it.
struct DiscreteRendering {
    bool found = false;
    int row = 0;  // the FA0 row of that line
};

struct LineLoopState {
    // Claim level, set before the first line: the rendering search's result, which the line
    // providers compare with.
    DiscreteRendering discrete_rendering;
    AmbulanceLocation claim_pick_up;
    AmbulanceLocation claim_drop_off;
    emc::BoundedText<1> purchased_service_entity_type;

    // The line being written.
    LineProviderTable line_providers;
    emc::ProviderIdentity line_rendering;  // the line's rendering provider as NM1/REF 2420A wrote it
    bool line_rendering_written = false;
    bool ps1_written = false;
    emc::BoundedText<emc::kRowWidth> procedure_code;  // kept from one line to the next
    emc::BoundedText<2 * emc::kRowWidth + 1> ordering_contact_name;
};

}  // namespace professional
