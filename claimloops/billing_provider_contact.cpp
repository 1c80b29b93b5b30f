// The billing provider contact.
#include "claimloops/billing_provider_contact.h"

#include "emc/field_value.h"
#include "segments/contact_segment.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

// "PER*IC*" and one more character are not enough for a contact.
constexpr size_t kMinimumLength = 8;

// A telephone or fax number; one made only of zeros is left out.
void append_phone(segments::ContactSegment& contact, std::string_view qualifier, std::string_view number,
                  size_t width) {
    // The zero test looks at the number as cut to the width: "0000000000" adds nothing to the
    // contact, while one other digit within the width is enough to keep the number.
    if (segments::is_all_zeros(emc::cut_and_trim(number, width))) return;
    contact.number(qualifier, number);
}

}  // namespace

// Must run after NM1_2010AA for the same claim, since a blank contact name falls back to the
// display name stored there.
void PER_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PER_2010AA");
    if (x12.guide.is_4010() && x12.guide.is_dental()) return;
    emc::FieldValue contact_field, always, submitter_contact;
    claim.field(emc::fields::ba0::billing_contact_name, contact_field);
    std::string_view contact_name = contact_field.view();
    if (segments::is_blank(contact_name)) contact_name = claim.billing_provider.display_name.view();
    claim.field(emc::fields::ba0::always_write_per, always);
    claim.field(emc::fields::aa0::submitter_contact_name, submitter_contact);
    // The comparison comes after the fallback, so a display name equal to the submitter contact
    // also suppresses the PER. An empty name never does.
    if (always.view() != "Y" && !contact_name.empty() && contact_name == submitter_contact.view()) return;

    const size_t number_width = x12.guide.is_4010() ? 80 : 256;
    segments::ContactSegment contact(x12.segment, contact_name, 60, number_width);
    // One value serves all three reads, so each number is handed to the contact before the next
    // field overwrites it.
    emc::FieldValue number;
    claim.field(emc::fields::ba1::billing_provider_telephone, number);
    append_phone(contact, "TE", number.view(), number_width);
    claim.field(emc::fields::ba1::billing_provider_fax, number);
    append_phone(contact, "FX", number.view(), number_width);
    if (!x12.guide.is_4010()) {
        claim.field(emc::fields::ba2::billing_provider_email, number);
        contact.number("EM", number.view());
    }
    if (contact.complete()) x12.emit(1, kMinimumLength);
}

}  // namespace claimloops
