// Loops 2420B to 2420F of a service line: purchased service provider, service facility,
// supervising, ordering and referring providers from the line provider table.
#include "emc/field_value.h"
#include "lineloops/line_provider_comparisons.h"
#include "lineloops/line_providers.h"
#include "professional/provider_identities.h"
#include "professional/yes_flags.h"
#include "segments/address_segments.h"
#include "segments/contact_segment.h"
#include "segments/field_tests.h"
#include "segments/provider_name_segments.h"
#include "segments/provider_references.h"
#include "segments/code_lists.h"

namespace lineloops {

using professional::ProviderEntry;

namespace {

// A person's NM1 of loops 2420D, 2420E and 2420F: NM101 code A, NM102 as given.
void write_person_nm1(x12out::Output& x12, const segments::ProviderEntry& entry, std::string_view entity_type) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element(entity_type, 1);
    segments::append_provider_name_elements(x12, entry);
    x12.emit(1, 0);
}

// The REF writers of 2420B to 2420F differ in their limit, default qualifier and the
// qualifiers they leave out; all carry the payer identifier outside 4010 mode.
void write_line_provider_references(x12out::Output& x12, const segments::ProviderEntry& entry, const char* label,
                                    int limit_5010, std::string_view default_qualifier, std::string_view skipped,
                                    std::string_view skipped_5010) {
    // In 4010 mode the limit is 5 whatever the caller passes, and skipped_5010 is replaced by an
    // empty list. REF_2420D, for example, allows 20 references without EI and SY outside 4010
    // mode, but 5 with them in it.
    const x12out::Guide& mode = x12.guide;
    segments::ProviderReferenceRules rules{label,
                                           mode.is_4010() ? 5 : limit_5010,
                                           default_qualifier,
                                           skipped,
                                           mode.is_4010() ? std::string_view() : skipped_5010,
                                           segments::guide_width(mode, 30, 50),
                                           !mode.is_4010()};
    segments::write_provider_references(x12, entry, rules, nullptr);
}

// The person form's conditions shared by 2420D, 2420E and 2420F: a name, and in 4010
// mode a first name.
bool names_a_person(const x12out::Output& x12, const segments::ProviderEntry& entry) {
    // A last name without a first name is enough outside 4010 mode and is refused in it.
    if (entry.last_name.empty()) return false;
    return !x12.guide.is_4010() || !entry.first_name.empty();
}

void write_n3(x12out::Output& x12, const segments::ProviderEntry& entry) {
    segments::append_n3(x12.segment, entry.address_1.view(), entry.address_2.view());
    x12.emit(1, 4);
}

void write_n4(x12out::Output& x12, const segments::ProviderEntry& entry) {
    segments::append_n4(x12.segment, entry.city.view(), entry.state.view(), entry.postal_code.view(),
                        entry.country.view());
    x12.emit(1, 4);
}

}  // namespace

// The result tells whether the NM1 was written. In 4010 mode it depends on ps1_written, so the PS1
// of the line has to be dealt with before this call.
bool NM1_2420B(x12out::Output& x12, professional::ClaimState& claim, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2420B");
    if (x12.guide.is_dental() || (x12.guide.is_4010() && !claim.line_loops.ps1_written)) return false;
    // This is a reference into the line loop state, so assigning to it below keeps the entity type
    // for later calls.
    emc::BoundedText<1>& claim_type = claim.line_loops.purchased_service_entity_type;
    std::string_view entity_type;
    // An entry with a real name uses its own entity type, and the first such type is kept. If that
    // was 1, a later entry that is unnamed or holds the placeholder also gets 1; with nothing kept
    // yet, it falls back on its own type.
    if (!entry.last_name.empty() && entry.last_name != professional::kPurchasedServicePlaceholder) {
        entity_type = entry.entity_type.view();
        if (claim_type.empty()) claim_type = entity_type;
    } else {
        entity_type = claim_type.empty() ? entry.entity_type.view() : claim_type.view();
    }
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element(entity_type, 1);
    // NM103 to NM107, the name elements, stay empty so that the qualifier and identifier land in
    // NM108 and NM109. The name serves above just to choose the entity type.
    for (int i = 0; i < 5; ++i) seg.empty_element();
    seg.element(entry.primary_qualifier.view(), 2);
    seg.element(entry.primary_identifier.view(), 80);
    x12.emit(1, 0);
    return true;
}

void REF_2420B(x12out::Output& x12, const segments::ProviderEntry& entry) {
    write_line_provider_references(x12, entry, "REF_2420B", 20, "1G", "", "|EI|SY|");
}

bool NM1_2420C(x12out::Output& x12, professional::ClaimState& claim, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2420C");
    const x12out::Guide& mode = x12.guide;
    if ((mode.is_4010() && mode.is_dental()) || entry.address_1.empty()) return false;
    // A facility without a name is accepted in 4010 mode when the line's FA0 place of service is
    // 12. The address is required in either mode.
    if (entry.last_name.empty()) {
        if (!mode.is_4010()) return false;
        emc::FieldValue place;
        claim.field(emc::fields::fa0::place_of_service, place);
        if (place.view() != "12") return false;
    }
    // Outside 4010 mode the code stays 77. In 4010 mode the entry's own code wins; without one,
    // the claim's place of service decides, not the line's place tested above: 81 gives LI, 11
    // gives 77, and 21, which is not listed, gives FA.
    std::string_view entity_code = "77";
    if (mode.is_4010()) {
        std::string_view place = claim.claim_level.place_of_service.view();
        if (!entry.entity_code.empty()) entity_code = entry.entity_code.view();
        else if (place == "81") entity_code = "LI";
        else if (segments::list_has_code("|11|12|41|42|99|", place)) entity_code = "77";
        else entity_code = "FA";
    }
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entity_code);
    seg.element("2");
    segments::append_organisation_name_elements(x12, entry);
    x12.emit(1, 0);
    return true;
}

void N3_2420C(x12out::Output& x12, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("N3_2420C");
    write_n3(x12, entry);
}

void N4_2420C(x12out::Output& x12, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("N4_2420C");
    write_n4(x12, entry);
}

void REF_2420C(x12out::Output& x12, const segments::ProviderEntry& entry) {
    const x12out::Guide& mode = x12.guide;
    // In 4010 or dental mode a reference without a qualifier defaults to 1G; otherwise the default
    // is G2 and 1G references are left out. EI and SY are skipped in every mode. The limit of 3
    // applies outside both 4010 and dental mode, since the shared writer sets its own for 4010.
    bool one_g_default = mode.is_4010() || mode.is_dental();
    write_line_provider_references(x12, entry, "REF_2420C", mode.is_dental() ? 20 : 3, one_g_default ? "1G" : "G2",
                                   "|EI|SY|", mode.is_dental() ? "" : "|1G|");
}

bool NM1_2420D(x12out::Output& x12, professional::ClaimState& claim, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2420D");
    if ((x12.guide.is_4010() && x12.guide.is_dental()) || !names_a_person(x12, entry)) return false;
    // A yes in the FB0 flag writes the provider without any comparison. Otherwise an entry that
    // matches the claim's supervising record is not repeated on the line.
    if (!professional::flag_is_yes(claim, emc::fields::fb0::write_supervising_provider) &&
        !differs_from_claim_record(entry, claim.provider_identities[professional::kSupervisingRecord], x12.guide)) {
        return false;
    }
    write_person_nm1(x12, entry, "1");
    return true;
}

void REF_2420D(x12out::Output& x12, const segments::ProviderEntry& entry) {
    write_line_provider_references(x12, entry, "REF_2420D", 20, "1G", "", "|EI|SY|");
}

bool NM1_2420E(x12out::Output& x12, professional::ClaimState& claim, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2420E");
    if (x12.guide.is_dental() || !names_a_person(x12, entry)) return false;
    // The ordering provider is compared with the line's rendering provider, not with a claim
    // record as in 2420D; the flag again overrides the comparison.
    if (!professional::flag_is_yes(claim, emc::fields::fb0::write_ordering_provider) &&
        !differs_from_line_rendering(entry, line_rendering_reference(claim), x12.guide)) {
        return false;
    }
    write_person_nm1(x12, entry, "1");
    // The contact name of the PER that follows: "first last", or the name alone.
    professional::LineLoopState& line = claim.line_loops;
    if (!entry.first_name.empty()) {
        // The array holds both names at full capacity plus the space between them, so the
        // unchecked copies below cannot run past its end. It must grow with any other text added
        // to the joined name.
        char joined[decltype(entry.first_name)::capacity() + 1 + decltype(entry.last_name)::capacity()];
        size_t size = 0;
        for (char c : entry.first_name.view()) joined[size++] = c;
        joined[size++] = ' ';
        for (char c : entry.last_name.view()) joined[size++] = c;
        line.ordering_contact_name = std::string_view(joined, size);
    } else {
        line.ordering_contact_name = entry.last_name.view();
    }
    return true;
}

void N3_2420E(x12out::Output& x12, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("N3_2420E");
    write_n3(x12, entry);
}

void N4_2420E(x12out::Output& x12, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("N4_2420E");
    write_n4(x12, entry);
}

void REF_2420E(x12out::Output& x12, const segments::ProviderEntry& entry) {
    write_line_provider_references(x12, entry, "REF_2420E", 20, "1G", "", "|EI|SY|");
}

// The name comes from the line state that NM1_2420E fills once it has written its segment, so that
// call has to come first.
void PER_2420E(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PER_2420E");
    emc::FieldValue telephone;
    claim.field(emc::fields::gx0::ordering_provider_telephone, telephone);
    // The GU0 telephone is read just when GX0 has none; a GX0 number of zeros does not lead to
    // GU0.
    if (telephone.empty()) claim.field(emc::fields::gu0::ordering_provider_telephone, telephone);
    std::string_view name = claim.line_loops.ordering_contact_name.view();
    if (segments::is_zero_telephone(telephone.view()) || name.empty()) return;
    segments::ContactSegment contact(x12.segment, name, 60, segments::guide_width(x12.guide, 80, 256));
    contact.number("TE", telephone.view());
    // The contact is built in x12.segment, and it goes out when complete() accepts it after the
    // telephone has been added.
    if (contact.complete()) x12.emit(1, 8);
}

bool NM1_2420F(x12out::Output& x12, professional::ClaimState& claim, const segments::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2420F");
    if (x12.guide.is_dental() || !names_a_person(x12, entry)) return false;
    // Role key REFL selects the first referring provider's flag and claim record; any other key is
    // handled as the second referring provider.
    bool first = entry.role_key == "REFL";
    if (!professional::flag_is_yes(claim, first ? emc::fields::fb0::write_referring_provider
                                                : emc::fields::fb0::write_second_referring_provider)) {
        // Without the flag, a 4010 entry must differ from both the line's rendering provider and
        // the matching claim record. Outside 4010 mode the claim record alone is compared.
        if (x12.guide.is_4010() && !differs_from_line_rendering(entry, line_rendering_reference(claim), x12.guide)) {
            return false;
        }
        const emc::ProviderIdentity& claim_record =
            claim.provider_identities[first ? professional::kReferringRecord : professional::kSecondReferringRecord];
        if (!differs_from_claim_record(entry, claim_record, x12.guide)) return false;
    }
    // The entity type is taken from the entry here, where 2420D and 2420E pass a fixed 1.
    write_person_nm1(x12, entry, entry.entity_type.view());
    return true;
}

void PRV_2420F(x12out::Output& x12, const segments::ProviderEntry& entry) {
    if (!x12.guide.is_4010()) return;
    for (const segments::ProviderEntry::Identifier& slot : entry.secondaries) {
        if (slot.identifier.empty()) return;
        // The first ZZ or PXC identifier gives the one PRV of the loop, and later ones are not
        // looked at. The segment carries ZZ even when the slot holds PXC.
        if (slot.qualifier != "ZZ" && slot.qualifier != "PXC") continue;
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("PRV");
        seg.element("RF");
        seg.element("ZZ");
        seg.element_cut(slot.identifier.view(), 30);
        x12.emit(1, 0);
        return;
    }
}

// ZZ and PXC are left out in both modes, so these identifiers do not go out as REF segments; in
// 4010 mode PRV_2420F writes the first of them.
void REF_2420F(x12out::Output& x12, const segments::ProviderEntry& entry) {
    write_line_provider_references(x12, entry, "REF_2420F", 20, "1G", "|ZZ|PXC|", "|EI|SY|");
}

}  // namespace lineloops
