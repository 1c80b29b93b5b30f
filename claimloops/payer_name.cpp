// Name, address and references of the primary payer.
#include "claimloops/name_elements.h"
#include "claimloops/payer_name.h"

#include "claimloops/address_segments.h"
#include "claimloops/field_tests.h"
#include "claimloops/reference_writers.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

void write_payer_nm1(ConverterContext& ctx) {
    emc::FieldValue name, identifier;
    ctx.field(emc::DA0, 0, 40, name);
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.data()[i] == '~' || name.data()[i] == '|') name.data()[i] = ' ';
    }
    ctx.field(emc::DA0, 0, 33, identifier);
    if (is_blank(identifier.view())) ctx.field(emc::DA0, 0, 7, identifier);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("PR");
    seg.element("2");
    append_organisation_name_elements(seg, ctx.mode, name.view());
    // NM108 and NM109 go together: no qualifier without an identifier.
    seg.element(is_blank(identifier.view()) ? "" : "PI");
    seg.element(identifier.view(), 80);
    ctx.emit(1, 0);
}

void NM1_2010BB(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_2010BB");
    write_payer_nm1(ctx);
}

void N3_2010BB(ConverterContext& ctx) {
    ConverterContext::trace_label("N3_2010BB");
    emc::FieldValue line1, line2;
    ctx.field(emc::DA1, 0, 40, line1);
    ctx.field(emc::DA1, 0, 41, line2);
    append_n3(ctx.segment, line1.view(), line2.view());
    ctx.emit(1, 4);
}

void N4_2010BB(ConverterContext& ctx) {
    ConverterContext::trace_label("N4_2010BB");
    emc::FieldValue city, state, zip;
    ctx.field(emc::DA1, 0, 42, city);
    ctx.field(emc::DA1, 0, 7, state);
    ctx.field(emc::DA1, 0, 8, zip);
    append_n4(ctx.segment, city.view(), state.view(), zip.view(), {});
    ctx.emit(1, 4);
}

void REF_2010BB(ConverterContext& ctx) {
    ConverterContext::trace_label("REF_2010BB");
    int written = 0;
    written += write_first_claim_reference(ctx, "2U", "2U", "REF_2010BB");
    written += write_first_claim_reference(ctx, "FY", "FY", "REF_2010BB");
    if (written < 3) written += write_first_claim_reference(ctx, "NF", "NF", "REF_2010BB");
    if (written < 3) {
        std::string_view tax_qualifier = ctx.mode.mode_4010 ? "TJ" : "EI";
        if (!write_first_claim_reference(ctx, "TJ", tax_qualifier, "REF_2010BB") &&
            ctx.claim_secondary_ids.find("TJ", {}) < 0) {
            write_first_claim_reference(ctx, "EI", tax_qualifier, "REF_2010BB");
        }
    }
    if (ctx.mode.mode_4010) return;

    // The billing provider's payer-specific identifiers, held back from 2010AA.
    int payer_identifiers = 0;
    const auto& secondaries = ctx.provider_identities[0].secondaries;
    for (size_t slot = 0; slot < secondaries.size() && payer_identifiers < 2; ++slot) {
        const auto& entry = secondaries[slot];
        if (entry.identifier.empty() || (entry.qualifier != "G2" && entry.qualifier != "LU")) continue;
        x12out::SegmentBuffer& seg = ctx.segment;
        seg.begin("REF");
        seg.element(entry.qualifier.view());
        seg.element_cut(entry.identifier.view(), 50);
        ctx.emit(1, 0);
        ++payer_identifiers;
        if (ctx.mode.dental && slot > 0) break;
    }
}

void write_payer_name_loop(ConverterContext& ctx) {
    NM1_2010BB(ctx);
    N3_2010BB(ctx);
    N4_2010BB(ctx);
    REF_2010BB(ctx);
}

}  // namespace claimloops
