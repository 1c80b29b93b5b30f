// The billing provider contact.
#include "claimloops/billing_provider_contact.h"

#include "claimloops/text_tests.h"
#include "emc/field_value.h"

namespace claimloops {

namespace {

using x12out::ConverterContext;

// "PER*IC*" and one more character are not enough for a contact.
constexpr size_t kMinimumLength = 8;

// A qualifier and its number; telephone and fax numbers of only zeros are left out.
void append_number(ConverterContext& ctx, std::string_view qualifier, std::string_view number, bool skip_zeros) {
    std::string_view value = emc::cut_and_trim(number, ctx.mode.mode_4010 ? 80 : 256);
    if (value.empty() || (skip_zeros && is_all_zeros(value))) return;
    ctx.segment.element(qualifier);
    ctx.segment.element(value);
}

}  // namespace

bool is_all_zeros(std::string_view number) {
    if (number.empty()) return false;
    for (char c : number) {
        if (c != '0') return false;
    }
    return true;
}

void PER_2010AA(ConverterContext& ctx) {
    ConverterContext::trace_label("PER_2010AA");
    if (ctx.mode.mode_4010 && ctx.mode.dental) return;
    emc::FieldValue contact, always, submitter_contact;
    ctx.field(emc::BA0, 0, 29, contact);
    std::string_view contact_name = contact.view();
    if (is_blank(contact_name)) contact_name = ctx.billing_provider.display_name.view();
    ctx.field(emc::BA0, 0, 55, always);
    ctx.field(emc::AA0, 0, 13, submitter_contact);
    if (always.view() != "Y" && !contact_name.empty() && contact_name == submitter_contact.view()) return;

    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("PER");
    seg.element("IC");
    seg.element(contact_name, 60);
    emc::FieldValue number;
    ctx.field(emc::BA1, 0, 12, number);
    append_number(ctx, "TE", number.view(), true);
    ctx.field(emc::BA1, 0, 42, number);
    append_number(ctx, "FX", number.view(), true);
    if (!ctx.mode.mode_4010) {
        ctx.field(emc::BA2, 0, 2, number);
        append_number(ctx, "EM", number.view(), false);
    }
    ctx.emit(1, kMinimumLength);
}

}  // namespace claimloops
