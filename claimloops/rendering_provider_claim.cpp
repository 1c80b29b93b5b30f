// Loop 2310B: the rendering provider of the line the rendering search found, reported at
// claim level, kept in identity record 4.
#include "claimloops/claim_providers.h"
#include "claimloops/field_tests.h"
#include "claimloops/identity_records.h"
#include "claimloops/name_elements.h"
#include "claimloops/rendering_identifiers.h"
#include "claimloops/yes_flags.h"
#include "emc/field_value.h"

namespace claimloops {

bool NM1_2310B(x12out::ConverterContext& ctx) {
    x12out::ConverterContext::trace_label("NM1_2310B");
    const x12out::LineLoopState& search = ctx.line_loops;
    if (!search.discrete_rendering_found || flag_is_yes(ctx, emc::BA0, 54)) return false;
    ctx.claim.move_cursor(emc::FA0, search.discrete_rendering_row);

    const x12out::ModeFlags& mode = ctx.mode;
    emc::FieldValue organisation, last, first, middle, suffix, npi, tax_id, tax_type;
    ctx.field(emc::FB1, 0, 35, organisation);
    ctx.field(emc::FB1, 0, 36, last);
    ctx.field(emc::FB1, 0, 37, first);
    ctx.field(emc::FA0, 0, 82, npi);
    bool person = !is_blank(last.view()) && !is_blank(first.view());

    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("82");
    std::string_view name;
    if (person) {
        name = last.view();
        ctx.field(emc::FB1, 0, 38, middle);
        ctx.field(emc::FB1, 0, 39, suffix);
        seg.element("1");
        append_person_name_elements(seg, mode, name, first.view(), middle.view(), suffix.view());
    } else {
        name = is_blank(organisation.view()) ? last.view() : organisation.view();
        seg.element("2");
        append_organisation_name_elements(seg, mode, name);
    }
    std::string_view qualifier, identifier;
    if (!is_blank(npi.view())) {
        qualifier = "XX";
        identifier = npi.view();
    } else if (mode.mode_4010) {
        ctx.field(emc::FA0, 0, 69, tax_id);
        ctx.field(emc::FA0, 0, 70, tax_type);
        qualifier = tax_type.at(0) == 'S' ? "34" : "24";
        identifier = tax_id.view();
    }
    seg.element(qualifier);
    seg.element(identifier, 80);
    ctx.emit(1, 0);

    emc::ProviderIdentity& record = ctx.provider_identities[kRenderingRecord];
    record.name = name;
    record.first_name = person ? first.view() : std::string_view();
    record.primary_identifier = identifier.substr(0, 80);
    record.primary_qualifier = qualifier;
    return true;
}

void PRV_2310B(x12out::ConverterContext& ctx) {
    x12out::ConverterContext::trace_label("PRV_2310B");
    emc::FieldValue taxonomy;
    ctx.field(emc::FA0, 0, 68, taxonomy);
    if (is_blank(taxonomy.view())) return;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("PRV");
    seg.element("PE");
    seg.element(ctx.mode.mode_4010 ? "ZZ" : "PXC");
    seg.element_cut(taxonomy.view(), guide_width(ctx.mode, 30, 50));
    ctx.emit(1, 0);
}

void REF_2310B(x12out::ConverterContext& ctx) {
    const x12out::ModeFlags& mode = ctx.mode;
    emc::ProviderIdentity& record = ctx.provider_identities[kRenderingRecord];
    int limit = mode.mode_4010 ? 5 : 4;
    int written = 0;
    for_each_rendering_identifier(ctx, [&](RenderingIdentifierStep step, std::string_view identifier,
                                           std::string_view qualifier_read) {
        x12out::ConverterContext::trace_label("REF_2310B");
        if (is_blank(identifier)) return true;
        emc::BoundedText<3> qualifier(qualifier_read);
        if (step == RenderingIdentifierStep::kTaxIdentifier) {
            if (!mode.mode_4010 || identifier == record.primary_identifier.view()) return true;
        } else {
            if (!rendering_qualifier_accepted(mode, qualifier)) return true;
            if (step == RenderingIdentifierStep::kPayerIdentifier && mode.dental && mode.mode_4010 &&
                qualifier == "1G") {
                return true;
            }
        }
        if (write_reference(ctx, qualifier.view(), emc::cut_and_trim(identifier, guide_width(mode, 30, 50)), 0,
                            record)) {
            ++written;
        }
        return written < limit;
    });
}

}  // namespace claimloops
