// What the subscriber and claim information loops decide for a claim and later loops read:
// the subscriber's relationship, the claim-level values the service lines compare with,
// the special program flag, the claim place of service and the claim's ambulance and
// spinal manipulation records.
#pragma once

#include "emc/bounded_text.h"
#include "emc/claim_limits.h"

namespace professional {

// Set by HL 2000B from the claim's primary DA0 record.
struct SubscriberState {
    emc::BoundedText<emc::kRowWidth> relationship_code;  // DA0 field 17
    bool patient_is_subscriber = false;                  // relationship code begins with "18"
    bool second_payer_present = false;                   // the claim has a second DA0 record
};

// Values loop 2300 wrote, empty when it wrote nothing for the item; a service line repeats
// an item only when its own value differs (or its repeat flag asks for it).
struct ClaimRepeatValues {
    emc::BoundedText<emc::kRowWidth> service_date_472;
    emc::BoundedText<emc::kRowWidth> last_seen_304;
    emc::BoundedText<emc::kRowWidth> appliance_placement_452;
    emc::BoundedText<emc::kRowWidth> acute_manifestation_453;
    emc::BoundedText<emc::kRowWidth> initial_treatment_454;
    emc::BoundedText<emc::kRowWidth> last_xray_455;
    emc::BoundedText<emc::kRowWidth> mammography_ew;  // REF EW
    emc::BoundedText<emc::kRowWidth> clia_x4;         // REF X4
};

struct ClaimLevelState {
    SubscriberState subscriber;
    ClaimRepeatValues repeat;
    bool special_program_flag = false;     // CLM12 refused the special program code: REF P4
    emc::BoundedText<2> place_of_service;  // FA0 field 7 of the first service line (CLM05-1)
    int ambulance_row = 0;                 // claim table row of the claim ambulance GA0 record, 0 for none
    int spinal_row = 0;                    // claim table row of the claim spinal GC0 record, 0 for none

    // Everything a claim sets, cleared before the claim's subscriber loop (texts are
    // emptied in place rather than rebuilt, which would rewrite all their storage).
    void clear() {
        subscriber.relationship_code.clear();
        subscriber.patient_is_subscriber = false;
        subscriber.second_payer_present = false;
        for (auto* text : {&repeat.service_date_472, &repeat.last_seen_304, &repeat.appliance_placement_452,
                           &repeat.acute_manifestation_453, &repeat.initial_treatment_454, &repeat.last_xray_455,
                           &repeat.mammography_ew, &repeat.clia_x4}) {
            text->clear();
        }
        special_program_flag = false;
        place_of_service.clear();
        ambulance_row = 0;
        spinal_row = 0;
    }
};

}  // namespace professional
