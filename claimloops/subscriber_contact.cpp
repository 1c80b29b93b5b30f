// The telephone contact of the subscriber or the patient.
#include "claimloops/subscriber_contact.h"

#include "claimloops/field_tests.h"
#include "emc/field_value.h"
#include "segments/contact_segment.h"

namespace claimloops {

namespace {
// A telephone that is a run of zeros no longer than ten digits counts as no telephone.
bool is_zero_telephone(std::string_view telephone) {
    return telephone.size() <= 10 && telephone.find_first_not_of('0') == std::string_view::npos;
}
}  // namespace

void PER_2010BA(x12out::ConverterContext& ctx, ContactForm form) {
    x12out::ConverterContext::trace_label("PER_2010BA");
    if (ctx.mode.dental) return;
    emc::FieldValue name, telephone, extension;
    if (form == ContactForm::kSubscriber) {
        ctx.field(emc::DA2, 0, 24, name);
        ctx.field(emc::DA2, 0, 9, telephone);
        ctx.field(emc::DA2, 0, 25, extension);
    } else {
        ctx.field(emc::CA0, 0, 16, telephone);
    }
    if (is_blank(telephone.view()) || is_zero_telephone(telephone.view())) return;
    segments::ContactSegment contact(ctx.segment, name.view(), 60, guide_width(ctx.mode, 80, 256));
    contact.number("TE", telephone.view());
    contact.extension(extension.view());
    if (contact.complete()) ctx.emit(1, 8);
}

}  // namespace claimloops
