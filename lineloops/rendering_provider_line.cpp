// Loop 2420A: the rendering provider of a service line, written where it is not the one
// the claim level reports, and kept in the line rendering record.
#include "emc/field_value.h"
#include "lineloops/line_providers.h"
#include "professional/provider_identities.h"
#include "professional/rendering_identifiers.h"
#include "professional/yes_flags.h"
#include "segments/field_tests.h"
#include "segments/identity_records.h"
#include "segments/name_elements.h"

namespace lineloops {

namespace {

// Empties the record; only the secondary slots in use are touched.
void clear_identity(emc::ProviderIdentity& record) {
    record.name.clear();
    record.first_name.clear();
    record.primary_identifier.clear();
    record.primary_qualifier.clear();
    for (auto& slot : record.secondaries) {
        if (slot.identifier.empty() && slot.qualifier.empty()) break;
        slot.identifier.clear();
        slot.qualifier.clear();
    }
}

bool has_secondary_identifier(const professional::ProviderEntry& entry) {
    return !entry.secondaries[0].identifier.empty();
}

}  // namespace

bool NM1_2420A(x12out::Output& x12, professional::ClaimState& claim, bool emit) {
    x12out::Output::trace_label("NM1_2420A");
    professional::LineLoopState& line = claim.line_loops;
    clear_identity(line.line_rendering);
    line.line_rendering_written = false;
    const x12out::Guide& mode = x12.guide;

    emc::FieldValue last, first, organisation;
    claim.field(emc::fields::fb1::rendering_provider_last_name, last);
    claim.field(emc::fields::fb1::rendering_provider_first_name, first);
    bool person = !last.empty() && !first.empty();
    std::string_view name = last.view();
    if (!person) {
        claim.field(emc::fields::fb1::rendering_provider_organisation, organisation);
        if (!organisation.empty()) name = organisation.view();
    }
    if (name.empty()) return false;
    std::string_view first_name = person ? first.view() : std::string_view();

    emc::FieldValue identifier_value, tax_type;
    claim.field(emc::fields::fa0::rendering_provider_npi, identifier_value);
    std::string_view identifier = identifier_value.view();
    std::string_view qualifier = "XX";
    if (identifier.empty() && mode.is_4010()) {
        claim.field(emc::fields::fa0::rendering_provider_tax_id, identifier_value);
        claim.field(emc::fields::fa0::rendering_provider_tax_id_type, tax_type);
        identifier = identifier_value.view();
        qualifier = tax_type.at(0) == 'S' ? "34" : "24";
    }
    if (identifier.empty()) {
        if (mode.is_4010()) return false;
        // No identifier: NM108 stays empty, as at claim level.
        qualifier = {};
    }

    const emc::ProviderIdentity& claim_rendering = claim.provider_identities[professional::kRenderingRecord];
    bool differs = name != claim_rendering.name.view() || first_name != claim_rendering.first_name.view() ||
                   emc::provider_identifier_differs(claim_rendering, qualifier, identifier);
    if (!differs && !mode.is_4010()) {
        int entry = line.line_providers.find("RNDL");
        differs = entry >= 0 && has_secondary_identifier(line.line_providers.entry(entry));
    }
    if (!differs && !professional::flag_is_yes(claim, emc::fields::fa0::report_rendering_provider)) return false;
    line.line_rendering_written = true;

    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("82");
    if (person) {
        emc::FieldValue middle, suffix;
        claim.field(emc::fields::fb1::rendering_provider_middle_name, middle);
        claim.field(emc::fields::fb1::rendering_provider_suffix, suffix);
        seg.element("1");
        segments::append_person_name_elements(seg, mode, name, first_name, middle.view(), suffix.view());
    } else {
        seg.element("2");
        segments::append_organisation_name_elements(seg, mode, name);
    }
    seg.element(qualifier, 2);
    seg.element(identifier, 80);

    line.line_rendering.name = name;
    line.line_rendering.first_name = first_name;
    line.line_rendering.primary_identifier = identifier;
    line.line_rendering.primary_qualifier = qualifier;
    if (emit) x12.emit(1, 0);
    return true;
}

void PRV_2420A(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PRV_2420A");
    emc::FieldValue taxonomy;
    claim.field(emc::fields::fa0::rendering_provider_taxonomy, taxonomy);
    if (taxonomy.empty()) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PRV");
    seg.element("PE");
    seg.element(x12.guide.is_4010() ? "ZZ" : "PXC");
    seg.element_cut(taxonomy.view(), segments::guide_width(x12.guide, 30, 50));
    x12.emit(1, 0);
}

void REF_2420A(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    professional::LineLoopState& line = claim.line_loops;
    emc::ProviderIdentity& record = line.line_rendering;
    const int limit = mode.is_4010() ? 5 : 20;
    const size_t width = segments::guide_width(mode, 30, 50);
    int written = 0;

    auto write = [&](std::string_view qualifier, std::string_view identifier, std::string_view payer_text) {
        x12out::Output::trace_label("REF_2420A");
        std::string_view cut = emc::cut_and_trim(identifier, width);
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("REF");
        seg.element(qualifier);
        seg.element(cut);
        if (!payer_text.empty()) {
            seg.empty_element();
            seg.raw("2U");
            seg.component_separator();
            seg.element(payer_text, 30);
        }
        if (!x12.emit(1, 0)) return;
        ++written;
        segments::append_secondary_identifier(record, qualifier, cut);
    };

    professional::for_each_rendering_identifier(
        claim, [&](professional::RenderingIdentifierStep step, std::string_view identifier, std::string_view read) {
            if (identifier.empty()) return true;
            emc::BoundedText<3> qualifier(read);
            if (step == professional::RenderingIdentifierStep::kTaxIdentifier) {
                if (!mode.is_4010() || identifier == record.primary_identifier.view()) return true;
            } else {
                if (!professional::rendering_qualifier_accepted(mode, qualifier)) return true;
                if (step == professional::RenderingIdentifierStep::kPayerIdentifier && mode.is_dental() &&
                    mode.is_4010() && qualifier == "1G") {
                    return true;
                }
            }
            write(qualifier.view(), identifier, {});
            return written < limit;
        });
    if (mode.is_4010()) return;

    int entry_index = line.line_providers.find("RNDL");
    if (entry_index < 0) return;
    for (const professional::ProviderEntry::Identifier& slot : line.line_providers.entry(entry_index).secondaries) {
        if (written >= limit || slot.identifier.empty()) return;
        std::string_view qualifier = slot.qualifier.empty() ? std::string_view("1G") : slot.qualifier.view();
        if (segments::is_primary_qualifier(qualifier)) continue;
        write(qualifier, slot.identifier.view(), slot.additional_text.view());
    }
}

const emc::ProviderIdentity& line_rendering_reference(const professional::ClaimState& claim) {
    const professional::LineLoopState& line = claim.line_loops;
    if (!line.discrete_rendering.found) return claim.provider_identities[0];
    if (!line.line_rendering_written) return claim.provider_identities[professional::kRenderingRecord];
    return line.line_rendering;
}

}  // namespace lineloops
