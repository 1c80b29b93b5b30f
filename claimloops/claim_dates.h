// Claim dates of loop 2300: the DTP writer that loops 2300, 2320 and 2430 share, the
// claim's date sequence and the dental 4010 DTP 330.
#pragma once

#include <string_view>

#include "professional/claim_state.h"

namespace claimloops {

// DTP01 the qualifier, DTP02 the format, DTP03 the date. Dental claims write only the
// dental qualifiers; the claim's suppression flags drop 304, 452, 453, 454 and 455; a
// date that begins with its format's empty pattern, or is shorter than the format, writes
// nothing. Returns whether the segment was written.
bool DTP_2300(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier, std::string_view format,
              std::string_view date);

// Dental claims under 4010, when a referring provider or a "9F" reference exists: the
// earliest line service date, else the first of last seen, accident and similar illness
// dates, else today.
void DTP_2300_330(x12out::Output& x12, professional::ClaimState& claim);

// Every claim date in order; keeps the dates written for 304, 452, 453, 454, 455 and 472
// as the claim's repeat values.
void write_claim_dates(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
