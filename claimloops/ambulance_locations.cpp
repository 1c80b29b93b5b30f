// Loops 2310E and 2310F under 5010: the ambulance pick-up and drop-off locations of the
// claim's first GA0 records that give them. What they write is kept for the line loops,
// which repeat a location only where a line's differs.
#include "claimloops/claim_providers.h"
#include "emc/field_value.h"
#include "professional/ambulance_fields.h"
#include "professional/yes_flags.h"
#include "segments/address_segments.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

// N3 and N4 of the location from the first GA0 record of the current line; the values
// written are kept in the location.
void write_location_address(x12out::Output& x12, professional::ClaimState& claim,
                            const professional::AmbulanceAddressFields& fields, const char* n3_label,
                            const char* n4_label, professional::AmbulanceLocation& kept) {
    emc::FieldValue line_1, line_2, city, state, postal_code, country;
    claim.field(fields.line_1, line_1);
    claim.field(fields.line_2, line_2);
    claim.field(fields.city, city);
    claim.field(fields.state, state);
    claim.field(fields.postal_code, postal_code);
    claim.field(fields.country, country);

    x12out::Output::trace_label(n3_label);
    segments::append_n3(x12.segment, line_1.view(), line_2.view());
    if (x12.emit(1, 4)) {
        kept.address_1 = line_1.view().substr(0, 55);
        kept.address_2 = line_2.view().substr(0, 55);
    }
    x12out::Output::trace_label(n4_label);
    segments::append_n4(x12.segment, city.view(), state.view(), postal_code.view(), country.view());
    if (x12.emit(1, 4)) {
        kept.city = city.view().substr(0, 30);
        kept.state = state.view().substr(0, 2);
        kept.postal_code = segments::n4_zip_code(postal_code.view()).substr(0, 11);
        kept.country = country.view().substr(0, 3);
    }
}

// The row of the claim's first GA0 record whose field is not blank (0 for none); the FA0
// cursor is put on that record's line.
int first_location_record(professional::ClaimState& claim, emc::FieldRef field) {
    emc::FieldValue value;
    return claim.records.first_nonblank_field(field.type, emc::ClaimTable::kFirst, field.number, value);
}

}  // namespace

void write_ambulance_pick_up_loop(x12out::Output& x12, professional::ClaimState& claim) {
    professional::AmbulanceLocation& location = claim.line_loops.claim_pick_up;
    location.clear();
    if (x12.guide.is_dental() || x12.guide.is_4010()) return;
    location.row = first_location_record(claim, professional::kPickUpAddress.line_1);
    if (location.row == 0 || professional::flag_is_yes(claim, emc::fields::ca0::no_pick_up_location)) return;
    x12out::Output::trace_label("NM1_2310E_AMB");
    x12.segment.begin("NM1");
    x12.segment.element("PW");
    x12.segment.element("2");
    x12.emit(1, 0);
    write_location_address(x12, claim, professional::kPickUpAddress, "N3_2310E_AMB", "N4_2310E_AMB", location);
}

void write_ambulance_drop_off_loop(x12out::Output& x12, professional::ClaimState& claim) {
    professional::AmbulanceLocation& location = claim.line_loops.claim_drop_off;
    location.clear();
    if (x12.guide.is_dental() || x12.guide.is_4010()) return;
    location.row = first_location_record(claim, professional::kDropOffAddress.line_1);
    if (location.row == 0 || professional::flag_is_yes(claim, emc::fields::ca0::no_drop_off_location)) return;
    emc::FieldValue name;
    claim.field(emc::fields::ga0::drop_off_name, name);
    x12out::Output::trace_label("NM1_2310F_AMB");
    x12.segment.begin("NM1");
    x12.segment.element("45");
    x12.segment.element("2");
    x12.segment.element(name.view(), 60);
    x12.emit(1, 0);
    location.name = name.view().substr(0, 60);
    write_location_address(x12, claim, professional::kDropOffAddress, "N3_2310F_AMB", "N4_2310F_AMB", location);
}

}  // namespace claimloops
