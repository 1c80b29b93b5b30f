// The telephone contact of the subscriber or the patient.
#include "claimloops/subscriber_contact.h"

#include "emc/field_value.h"
#include "segments/contact_segment.h"
#include "segments/field_tests.h"

namespace claimloops {

void PER_2010BA(x12out::Output& x12, professional::ClaimState& claim, ContactForm form) {
    x12out::Output::trace_label("PER_2010BA");
    if (x12.guide.is_dental()) return;
    emc::FieldValue name, telephone, extension;
    if (form == ContactForm::kSubscriber) {
        claim.field(emc::fields::da2::subscriber_contact_name, name);
        claim.field(emc::fields::da2::subscriber_telephone, telephone);
        claim.field(emc::fields::da2::subscriber_telephone_extension, extension);
    } else {
        claim.field(emc::fields::ca0::patient_telephone, telephone);
    }
    if (segments::is_blank(telephone.view()) || segments::is_zero_telephone(telephone.view())) return;
    segments::ContactSegment contact(x12.segment, name.view(), 60, segments::guide_width(x12.guide, 80, 256));
    contact.number("TE", telephone.view());
    contact.extension(extension.view());
    if (contact.complete()) x12.emit(1, 8);
}

}  // namespace claimloops
