// Name, address and references of the primary payer.
#include "claimloops/payer_name.h"

#include "claimloops/reference_writers.h"
#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"

namespace claimloops {

// Builds the payer's name, address and reference segments, each assembled in the shared buffer
// x12.segment and emitted before the next one begins. The name writer reads whichever DA0 record
// is current, so a caller that wants another payer has to position the records first. The
// reference writer takes claim-level identifiers and then, outside 4010, identifiers from provider
// identity record 0, so the billing provider's identifiers have to be stored there before this
// loop runs.
void write_payer_nm1(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue name, identifier;
    claim.field(emc::fields::da0::payer_name, name);
    for (size_t i = 0; i < name.size(); ++i) {
        // '~' is the usual X12 segment terminator and could end the segment early if it stayed in
        // the name. Replacing in place keeps the length: "A|B~C" becomes "A B C".
        if (name.data()[i] == '~' || name.data()[i] == '|') name.data()[i] = ' ';
    }
    claim.field(emc::fields::da0::payer_id, identifier);
    // Read into the same variable, so the second choice replaces a blank first one. When both are
    // blank the NM1 is still built.
    if (segments::is_blank(identifier.view())) claim.field(emc::fields::da0::payer_id_second_choice, identifier);
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_organisation_nm1(seg, x12.guide, "PR", name.view());
    segments::append_identifier_elements(seg, "PI", identifier.view());
    x12.emit(1, 0);
}

void NM1_2010BB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2010BB");
    write_payer_nm1(x12, claim);
}

void N3_2010BB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N3_2010BB");
    emc::FieldValue line1, line2;
    claim.field(emc::fields::da1::payer_address_1, line1);
    claim.field(emc::fields::da1::payer_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, 4);
}

void N4_2010BB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N4_2010BB");
    emc::FieldValue city, state, zip;
    claim.field(emc::fields::da1::payer_city, city);
    claim.field(emc::fields::da1::payer_state, state);
    claim.field(emc::fields::da1::payer_zip, zip);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), {});
    x12.emit(1, 4);
}

void REF_2010BB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("REF_2010BB");
    int written = 0;
    // The returned bool counts as 0 or 1, so the total is of segments written, not of rows tried.
    written += write_first_claim_reference(x12, claim, "2U", "2U", "REF_2010BB");
    written += write_first_claim_reference(x12, claim, "FY", "FY", "REF_2010BB");
    if (written < 3) written += write_first_claim_reference(x12, claim, "NF", "NF", "REF_2010BB");
    // The tax reference is the one that gives way: with 2U, FY and NF all written the count is 3
    // and it is left out.
    if (written < 3) {
        std::string_view tax_qualifier = x12.guide.is_4010() ? "TJ" : "EI";
        // A TJ row wins over an EI row, and either goes out under the guide's own qualifier, so
        // under 5010 a TJ row is written as EI. The find test keeps a TJ row that wrote nothing
        // from being replaced by the EI row.
        if (!write_first_claim_reference(x12, claim, "TJ", tax_qualifier, "REF_2010BB") &&
            claim.claim_secondary_ids.find("TJ", {}) < 0) {
            write_first_claim_reference(x12, claim, "EI", tax_qualifier, "REF_2010BB");
        }
    }
    if (x12.guide.is_4010()) return;

    // The billing provider's payer-specific identifiers, held back from 2010AA.
    int payer_identifiers = 0;
    const auto& secondaries = claim.provider_identities[0].secondaries;
    // The limit of two counts written segments; empty slots and other qualifiers are passed over
    // without using it up.
    for (size_t slot = 0; slot < secondaries.size() && payer_identifiers < 2; ++slot) {
        const auto& entry = secondaries[slot];
        if (entry.identifier.empty() || (entry.qualifier != "G2" && entry.qualifier != "LU")) continue;
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("REF");
        seg.element(entry.qualifier.view());
        seg.element_cut(entry.identifier.view(), 50);
        x12.emit(1, 0);
        ++payer_identifiers;
        // For dental a match in slot 0 lets one more follow, while a first match in a later slot
        // is also the last.
        if (x12.guide.is_dental() && slot > 0) break;
    }
}

void write_payer_name_loop(x12out::Output& x12, professional::ClaimState& claim) {
    NM1_2010BB(x12, claim);
    N3_2010BB(x12, claim);
    N4_2010BB(x12, claim);
    REF_2010BB(x12, claim);
}

}  // namespace claimloops
