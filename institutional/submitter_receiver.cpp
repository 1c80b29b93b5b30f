// Submitter name (1000A) with its contacts from the file's records 02, and receiver name
// (1000B).
#include "institutional/submitter_receiver.h"

#include "emc/field_value.h"
#include "segments/contact_segment.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"

namespace institutional {

namespace {

namespace r01 = ub92::fields::r01;
namespace r02 = ub92::fields::r02;
using ub92::RecordStore;

constexpr int kContactRecord = 2;
constexpr size_t kContactNameWidth = 60;

// The first present one of the fields.
void first_present(ClaimState& claim, std::initializer_list<ub92::FieldRef> refs, emc::FieldValue& out) {
    out.clear();
    for (ub92::FieldRef ref : refs) {
        claim.field(ref, out);
        if (!segments::is_blank(out.view())) return;
    }
}

// NM1 of 1000A and 1000B: an organisation with its "46" identifier.
void write_party_name(x12out::Output& x12, std::string_view entity, std::string_view name,
                      std::string_view identifier) {
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_organisation_nm1(seg, x12.guide, entity, name);
    segments::append_identifier_elements(seg, "46", identifier);
    x12.emit(1, 0);
}

// A PER from the current record 02: up to three communication pairs, each only with its
// number, its qualifier "ED" when blank. PER02 is the submitter contact name (01 field
// 24), "UNKNOWN" when blank under 4010; under 5010 the second contact has no name.
// The first contact is always written (the guides require it); a later one only with a
// number. Returns whether the segment was written.
bool write_contact(x12out::Output& x12, ClaimState& claim, bool first_contact) {
    const bool mode_4010 = x12.guide.is_4010();
    emc::FieldValue name;
    if (mode_4010 || first_contact) claim.field(r01::submitter_contact_name, name);
    std::string_view contact_name = name.view();
    if (mode_4010 && segments::is_blank(contact_name)) contact_name = "UNKNOWN";

    segments::ContactSegment contact(x12.segment, contact_name, kContactNameWidth, mode_4010 ? 80 : 256);
    static constexpr ub92::FieldRef kPairs[3][2] = {
        {r02::number_1, r02::qualifier_1}, {r02::number_2, r02::qualifier_2}, {r02::number_3, r02::qualifier_3}};
    emc::FieldValue number, qualifier;
    for (const auto& pair : kPairs) {
        claim.field(pair[0], number);
        claim.field(pair[1], qualifier);
        contact.number(segments::is_blank(qualifier.view()) ? std::string_view("ED") : qualifier.view(), number.view());
    }
    if (!first_contact && !contact.complete()) return false;
    return x12.emit(1, 0);
}

}  // namespace

void NM1_1000A(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue name, identifier;
    claim.field(r01::submitter_name, name);
    first_present(claim, {ub92::fields::r10::submitter_id, r01::application_sender_code, r01::submitter_id},
                  identifier);
    write_party_name(x12, "41", name.view(), identifier.view());
}

void PER_1000A(x12out::Output& x12, ClaimState& claim) {
    // Without a record 02 the first contact still names the submitter.
    claim.records.move_cursor(kContactRecord, RecordStore::kFirst);
    write_contact(x12, claim, true);
    // A third or later record 02 is never used.
    if (claim.records.move_cursor(kContactRecord, RecordStore::kNext) == 0) return;
    write_contact(x12, claim, false);
}

void NM1_1000B(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue name, identifier;
    claim.field(r01::receiver_name, name);
    first_present(claim, {r01::application_receiver_code, r01::receiver_id}, identifier);
    write_party_name(x12, "40", name.view(), identifier.view());
}

void write_submitter_receiver_loops(x12out::Output& x12, ClaimState& claim) {
    NM1_1000A(x12, claim);
    PER_1000A(x12, claim);
    NM1_1000B(x12, claim);
}

}  // namespace institutional
