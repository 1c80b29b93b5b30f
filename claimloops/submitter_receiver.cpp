// Submitter name, submitter contact and receiver name.
#include "claimloops/submitter_receiver.h"

#include "emc/field_value.h"
#include "segments/name_elements.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

using emc::ClaimTable;

// PER02 of a submitter contact: the contact name (AA0 field 13), at most 60 characters
// and "UNKNOWN" when blank under 4010; unchanged under 5010, or empty for the second PER.
void append_contact_name(x12out::Output& x12, professional::ClaimState& claim, bool first_contact) {
    if (!x12.guide.is_4010() && !first_contact) {
        // An empty element rather than none, so that the first number qualifier stays at PER03.
        x12.segment.empty_element();
        return;
    }
    emc::FieldValue name;
    claim.field(emc::fields::aa0::submitter_contact_name, name);
    if (!x12.guide.is_4010()) {
        x12.segment.element(name.view());
    } else if (segments::is_blank(name.view())) {
        x12.segment.element("UNKNOWN");
    } else {
        x12.segment.element(name.view(), 60);
    }
}

// The number pairs of the current AA1 record, packed: a pair without number is skipped.
void append_number_pairs(x12out::Output& x12, professional::ClaimState& claim) {
    namespace aa1 = emc::fields::aa1;
    // The number stands first because it decides whether the pair is used, though the qualifier is
    // written before it. The row order is the output order.
    static constexpr emc::FieldRef kPairs[3][2] = {{aa1::contact_number_1, aa1::contact_number_1_qualifier},
                                                   {aa1::contact_number_2, aa1::contact_number_2_qualifier},
                                                   {aa1::contact_number_3, aa1::contact_number_3_qualifier}};
    size_t width = x12.guide.is_4010() ? 80 : 256;
    emc::FieldValue number, qualifier;
    for (const auto& pair : kPairs) {
        claim.field(pair[0], ClaimTable::kCurrent, number);
        std::string_view cut = emc::cut_and_trim(number.view(), width);
        // Tested after cutting and trimming, so a number of blanks is skipped too. No gap is left:
        // with only pairs 1 and 3 filled, pair 3 takes the second place in the segment.
        if (cut.empty()) continue;
        claim.field(pair[1], ClaimTable::kCurrent, qualifier);
        // A number without a qualifier goes out as ED, an electronic data interchange access
        // number, so a number is not sent unqualified.
        x12.segment.element(qualifier.empty() ? std::string_view("ED") : qualifier.view());
        x12.segment.element(cut);
    }
}

// The numbers come from the current AA1 record, so the caller moves that cursor first;
// first_contact affects only the name element.
void write_contact(x12out::Output& x12, professional::ClaimState& claim, bool first_contact) {
    x12.segment.begin("PER");
    x12.segment.element("IC");
    append_contact_name(x12, claim, first_contact);
    append_number_pairs(x12, claim);
    x12.emit(1, 0);
}

// Lets the caller drop a second contact that has no number to give. One filled field of the three
// is enough, and the cursor is not moved.
bool current_aa1_has_number(professional::ClaimState& claim) {
    emc::FieldValue number;
    for (emc::FieldRef field :
         {emc::fields::aa1::contact_number_1, emc::fields::aa1::contact_number_2, emc::fields::aa1::contact_number_3}) {
        claim.field(field, ClaimTable::kCurrent, number);
        if (!segments::is_blank(number.view())) return true;
    }
    return false;
}

}  // namespace

void NM1_1000A(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_1000A");
    emc::FieldValue name, identifier;
    claim.field(emc::fields::aa0::submitter_name, name);
    claim.field(emc::fields::ba0::batch_submitter_id, identifier);
    // The batch's own submitter identifier wins; the one in AA0 replaces it only when it is blank.
    if (segments::is_blank(identifier.view())) claim.field(emc::fields::aa0::submitter_id, identifier);
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_organisation_nm1(seg, x12.guide, "41", name.view());
    // 46 marks an electronic transmitter identification number; the receiver's NM1 uses the same
    // qualifier.
    seg.element("46");
    seg.element(identifier.view(), 80);
    x12.emit(1, 0);
}

void PER_1000A(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PER_1000A");
    // Goes to the first record explicitly, so an earlier cursor position does not matter. The
    // result is not tested: the first PER is built whatever numbers are found, and under 4010 with
    // "UNKNOWN" for a blank name.
    claim.records.move_cursor(emc::AA1, ClaimTable::kFirst);
    write_contact(x12, claim, true);
    // A third or later AA1 record is never used.
    if (claim.records.move_cursor(emc::AA1, ClaimTable::kNext) == 0) return;
    // The cursor is now on the second record, which both this test and the writer read. Without a
    // number a second PER under 5010 would have neither name nor number.
    if (!current_aa1_has_number(claim)) return;
    write_contact(x12, claim, false);
}

void NM1_1000B(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_1000B");
    emc::FieldValue name, identifier;
    claim.field(emc::fields::aa0::receiver_name, name);
    // Both receiver fields come from AA0 and have no second choice, so a blank identifier is
    // passed on blank.
    claim.field(emc::fields::aa0::receiver_id, identifier);
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_organisation_nm1(seg, x12.guide, "40", name.view());
    seg.element("46");
    seg.element(identifier.view(), 80);
    x12.emit(1, 0);
}

// The contact belongs to the NM1 before it, so it has to stay between submitter and receiver.
// PER_1000A can leave the AA1 cursor past the first record, which does not affect the receiver
// step, as that reads AA0 only.
void write_submitter_receiver_loops(x12out::Output& x12, professional::ClaimState& claim) {
    NM1_1000A(x12, claim);
    PER_1000A(x12, claim);
    NM1_1000B(x12, claim);
}

}  // namespace claimloops
