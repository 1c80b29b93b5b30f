// Loop 2010BA: the subscriber's name, address, demographics and references, then the
// property-and-casualty reference and contact.
#pragma once

#include <string_view>

#include "professional/claim_state.h"

namespace claimloops {

void NM1_2010BA(x12out::Output& x12, professional::ClaimState& claim);
// Whether a subscriber's NM1 names a person ("1") rather than an organisation: a first or
// middle name or a suffix makes a person, and under 5010 so does any relationship to the
// patient but "20".
bool subscriber_is_person(const x12out::Guide& mode, std::string_view relationship, std::string_view first,
                          std::string_view middle, std::string_view suffix);
// Address and demographics come from the subscriber's DA2/DA0 fields, or from the claim
// record when the patient is the subscriber.
void N3_2010BA(x12out::Output& x12, professional::ClaimState& claim);
void N4_2010BA(x12out::Output& x12, professional::ClaimState& claim);
void DMG_2010BA(x12out::Output& x12, professional::ClaimState& claim);
void REF_2010BA(x12out::Output& x12, professional::ClaimState& claim);
// Patient is subscriber: the first "Y4" reference and, when there was one under 5010,
// the subscriber's contact.
void property_casualty_2010BA(x12out::Output& x12, professional::ClaimState& claim);

// The whole loop in its order.
void write_subscriber_name_loop(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
