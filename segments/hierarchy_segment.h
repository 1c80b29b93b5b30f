// The HL segments of the billing provider (20), subscriber (22) and patient (23) levels:
// each takes the next HL number of the transaction set and names its parent level.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

enum class HierarchyLevel { kBillingProvider, kSubscriber, kPatient };

// Takes the next HL number for the level (a new billing provider forgets the subscriber
// and patient numbers, a new subscriber the patient number) and writes HL01 that number,
// HL02 the parent level's number (empty for the billing provider), HL03 the level code
// and HL04 "1" when child levels follow, else "0".
void HL(x12out::Output& x12, HierarchyLevel level, bool has_children);

}  // namespace segments
