// PER of loops 2010BA and 2010CA: the subscriber's or the patient's telephone contact.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

enum class ContactForm {
    kSubscriber,  // name DA2 field 24, telephone DA2 field 9, extension DA2 field 25
    kPatient,     // no name, telephone CA0 field 16, no extension
};

// Nothing for dental claims, nor when the telephone is blank or all zeros.
void PER_2010BA(x12out::Output& x12, professional::ClaimState& claim, ContactForm form);

// Whether the claim's patient is the subscriber (the subscriber's loops then carry the
// patient's data and loop 2000C is left out).
inline bool patient_is_subscriber(const professional::ClaimState& claim) {
    return claim.claim_level.subscriber.patient_is_subscriber;
}

}  // namespace claimloops
