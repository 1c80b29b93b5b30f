// The guide a claim is written under, as guide selection decides it per claim: dental or
// professional, the X12 version with its test marker and addenda code, and the mode flags
// every writer consults.
#pragma once

#include "emc/bounded_text.h"

namespace x12out {

struct ModeFlags {
    bool dental = false;
    bool mode_4010 = false;
    bool base_5010 = false;            // 5010 without addenda code
    bool a1_5010 = false;              // 5010 with addenda code "A1"
    bool other_addenda_5010 = false;   // 5010 with any other addenda code
    emc::BoundedText<10> guide_identifier;  // "005010X222", "005010X224", "004010X098", "004010X097"
    emc::BoundedText<1> test_marker;        // "D" or empty
    emc::BoundedText<3> addenda_code;
};

// HL numbers of the open hierarchy levels, the parents that later HL segments name.
struct HierarchyNumbers {
    int billing_provider = 0;
    int subscriber = 0;
    int patient = 0;
};

// Requests to close envelope levels before the next claim.
struct EnvelopeBreaks {
    bool new_interchange = false;
    bool new_group = false;
    bool new_transaction = false;
    void clear() { *this = EnvelopeBreaks{}; }
};

}  // namespace x12out
