// Loop 2310B: the rendering provider of the line the rendering search found, reported at
// claim level, kept in identity record 4.
#include "claimloops/claim_providers.h"
#include "emc/field_value.h"
#include "professional/rendering_identifiers.h"
#include "professional/yes_flags.h"
#include "segments/field_tests.h"
#include "segments/identity_records.h"
#include "segments/name_elements.h"

namespace claimloops {

// Reports the rendering provider of one service line at claim level: name and primary identifier,
// then taxonomy, then further references. The name step moves the FA0 cursor to the found line and
// leaves it there, and the taxonomy step reads through that cursor, so the name step has to come
// first. It also fills the rendering identity record, against which the reference step checks the
// tax identifier so as not to send it a second time.
bool NM1_2310B(x12out::Output& x12, professional::ClaimState& claim, const professional::DiscreteRendering& rendering) {
    x12out::Output::trace_label("NM1_2310B");
    // Both tests come before the cursor move, so a false return leaves cursor and identity record
    // as they were.
    if (!rendering.found || professional::flag_is_yes(claim, emc::fields::ba0::no_claim_rendering_provider))
        return false;
    claim.records.move_cursor(emc::FA0, rendering.row);

    const x12out::Guide& mode = x12.guide;
    emc::FieldValue organisation, last, first, middle, suffix, npi, tax_id, tax_type;
    claim.field(emc::fields::fb1::rendering_provider_organisation, organisation);
    claim.field(emc::fields::fb1::rendering_provider_last_name, last);
    claim.field(emc::fields::fb1::rendering_provider_first_name, first);
    claim.field(emc::fields::fa0::rendering_provider_npi, npi);
    // A person needs both names. A last name "SMITH" without a first name is written as type 2,
    // with SMITH as the name if no organisation is given.
    bool person = !segments::is_blank(last.view()) && !segments::is_blank(first.view());

    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("82");
    // Views into the field values above, used again when the record is filled; those fields must
    // not be reread or go out of scope before then.
    std::string_view name;
    if (person) {
        name = last.view();
        claim.field(emc::fields::fb1::rendering_provider_middle_name, middle);
        claim.field(emc::fields::fb1::rendering_provider_suffix, suffix);
        seg.element("1");
        segments::append_person_name_elements(seg, mode, name, first.view(), middle.view(), suffix.view());
    } else {
        name = segments::is_blank(organisation.view()) ? last.view() : organisation.view();
        seg.element("2");
        segments::append_organisation_name_elements(seg, mode, name);
    }
    // Without an NPI only 4010 falls back to the tax identifier. Under 5010 both stay empty and
    // are kept that way in the record.
    std::string_view qualifier, identifier;
    if (!segments::is_blank(npi.view())) {
        qualifier = "XX";
        identifier = npi.view();
    } else if (mode.is_4010()) {
        claim.field(emc::fields::fa0::rendering_provider_tax_id, tax_id);
        claim.field(emc::fields::fa0::rendering_provider_tax_id_type, tax_type);
        // 'S' selects 34, the social security number; another first character selects 24, the
        // employer's number.
        qualifier = tax_type.at(0) == 'S' ? "34" : "24";
        identifier = tax_id.view();
    }
    seg.element(qualifier);
    seg.element(identifier, 80);
    x12.emit(1, 0);

    emc::ProviderIdentity& record = claim.provider_identities[professional::kRenderingRecord];
    record.name = name;
    record.first_name = person ? first.view() : std::string_view();
    // The same limit of 80 as the NM1 element. On an empty identifier substr(0, 80) is valid and
    // gives an empty view.
    record.primary_identifier = identifier.substr(0, 80);
    record.primary_qualifier = qualifier;
    return true;
}

void PRV_2310B(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PRV_2310B");
    emc::FieldValue taxonomy;
    claim.field(emc::fields::fa0::rendering_provider_taxonomy, taxonomy);
    // Tested before the segment is begun, so a blank taxonomy leaves nothing half-built in the
    // shared buffer.
    if (segments::is_blank(taxonomy.view())) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PRV");
    seg.element("PE");
    seg.element(x12.guide.is_4010() ? "ZZ" : "PXC");
    seg.element_cut(taxonomy.view(), segments::guide_width(x12.guide, 30, 50));
    x12.emit(1, 0);
}

void REF_2310B(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    emc::ProviderIdentity& record = claim.provider_identities[professional::kRenderingRecord];
    int limit = mode.is_4010() ? 5 : 4;
    int written = 0;
    // The callback returns true to ask for the next identifier and false to stop. An identifier
    // that is skipped returns true without being counted.
    professional::for_each_rendering_identifier(claim, [&](professional::RenderingIdentifierStep step,
                                                           std::string_view identifier,
                                                           std::string_view qualifier_read) {
        x12out::Output::trace_label("REF_2310B");
        if (segments::is_blank(identifier)) return true;
        emc::BoundedText<3> qualifier(qualifier_read);
        if (step == professional::RenderingIdentifierStep::kTaxIdentifier) {
            // When the NM1 had no NPI under 4010 it already carried the tax identifier, and the
            // record holds it, so it is not repeated. With an NPI the record holds that instead,
            // and the tax identifier can go out here.
            if (!mode.is_4010() || identifier == record.primary_identifier.view()) return true;
        } else {
            if (!professional::rendering_qualifier_accepted(mode, qualifier)) return true;
            // Drops 1G for 4010 dental in the payer identifier step alone; from another step the
            // same qualifier passes this test.
            if (step == professional::RenderingIdentifierStep::kPayerIdentifier && mode.is_dental() && mode.is_4010() &&
                qualifier == "1G") {
                return true;
            }
        }
        // Only a segment reported as written counts towards the limit, so an identifier that is
        // refused leaves room for a later one.
        if (segments::write_reference(x12, qualifier.view(),
                                      emc::cut_and_trim(identifier, segments::guide_width(mode, 30, 50)), 0, record)) {
            ++written;
        }
        return written < limit;
    });
}

}  // namespace claimloops
