// Loops 2420G and 2420H (not 4010 mode): a line's ambulance pick-up and drop-off
// locations, written where the line's GA0 record comes after the claim's and gives
// another address, or where the line forces them.
#include "emc/field_value.h"
#include "lineloops/line_providers.h"
#include "professional/ambulance_fields.h"
#include "professional/yes_flags.h"
#include "segments/address_segments.h"

namespace lineloops {

namespace {

// What sets the two locations apart, so that one set of functions serves both.
struct LocationFields {
    const emc::FieldRef* name;  // null for the pick-up location, which has none
    professional::AmbulanceAddressFields address;
    emc::FieldRef force_flag;
};
constexpr LocationFields kPickUp{nullptr, professional::kPickUpAddress, emc::fields::fb0::write_pick_up_location};
constexpr LocationFields kDropOff{&emc::fields::ga0::drop_off_name, professional::kDropOffAddress,
                                  emc::fields::fb0::write_drop_off_location};

// The line's GA0 values, read through the current line.
struct LineLocation {
    int row = 0;
    emc::FieldValue name, line_1, line_2, city, state, postal_code, country;

    // Reads everything at once through the claim's current line, so the line must be selected
    // before construction. The name stays empty for the pick-up location.
    LineLocation(professional::ClaimState& claim, const LocationFields& fields) {
        row = claim.field(fields.address.line_1, line_1);
        if (fields.name != nullptr) claim.field(*fields.name, name);
        claim.field(fields.address.line_2, line_2);
        claim.field(fields.address.city, city);
        claim.field(fields.address.state, state);
        claim.field(fields.address.postal_code, postal_code);
        claim.field(fields.address.country, country);
    }
};

// Whether the line's address (and name) differs from what the claim's loop wrote; each
// item is taken as the claim's loop would have written it.
bool differs_from_claim(const LineLocation& line, const professional::AmbulanceLocation& claim) {
    // Cutting each value first avoids false differences: two address lines that agree in their
    // first 55 characters count as equal, since the rest was not kept for the claim. The postal
    // code also passes through n4_zip_code first, so that a difference in formatting alone does
    // not count.
    return line.name.view().substr(0, 60) != claim.name.view() ||
           line.line_1.view().substr(0, 55) != claim.address_1.view() ||
           line.line_2.view().substr(0, 55) != claim.address_2.view() ||
           line.city.view().substr(0, 30) != claim.city.view() ||
           line.state.view().substr(0, 2) != claim.state.view() ||
           segments::n4_zip_code(line.postal_code.view()).substr(0, 11) != claim.postal_code.view() ||
           line.country.view().substr(0, 3) != claim.country.view();
}

bool location_written(x12out::Output& x12, professional::ClaimState& claim, const LocationFields& fields,
                      const professional::AmbulanceLocation& written) {
    if (x12.guide.is_4010() || x12.guide.is_dental() || written.row == 0) return false;
    LineLocation line(claim, fields);
    if (line.line_1.empty()) return false;
    if (professional::flag_is_yes(claim, fields.force_flag)) return true;
    // An equal row means the line is reading the claim's own GA0 record, so there is nothing new
    // to report; the row test also spares the field comparison.
    return line.row > written.row && differs_from_claim(line, written);
}

// Reads the line's values afresh and makes no decision of its own, so it belongs after an NM1
// function that returned true for the same line and location.
void write_address(x12out::Output& x12, professional::ClaimState& claim, const LocationFields& fields,
                   const char* n3_label, const char* n4_label) {
    LineLocation line(claim, fields);
    x12out::Output::trace_label(n3_label);
    segments::append_n3(x12.segment, line.line_1.view(), line.line_2.view());
    x12.emit(1, 4);
    x12out::Output::trace_label(n4_label);
    segments::append_n4(x12.segment, line.city.view(), line.state.view(), line.postal_code.view(), line.country.view());
    x12.emit(1, 4);
}

}  // namespace

// Returns whether the loop was opened; N3_N4_2420G should follow only on true, otherwise address
// segments would stand without their NM1.
bool NM1_2420G(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2420G_AMB");
    if (!location_written(x12, claim, kPickUp, claim.line_loops.claim_pick_up)) return false;
    x12.segment.begin("NM1");
    x12.segment.element("PW");
    x12.segment.element("2");
    x12.emit(1, 0);
    return true;
}

void N3_N4_2420G(x12out::Output& x12, professional::ClaimState& claim) {
    write_address(x12, claim, kPickUp, "N3_2420G_AMB", "N4_2420G_AMB");
}

// Works as NM1_2420G does, but against the claim's drop-off location and with a name. The limit of
// 60 is the one differs_from_claim applies to the name.
bool NM1_2420H(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2420H_AMB");
    if (!location_written(x12, claim, kDropOff, claim.line_loops.claim_drop_off)) return false;
    emc::FieldValue name;
    // Read again because the values that location_written loaded are gone when it returns.
    claim.field(*kDropOff.name, name);
    x12.segment.begin("NM1");
    x12.segment.element("45");
    x12.segment.element("2");
    x12.segment.element(name.view(), 60);
    x12.emit(1, 0);
    return true;
}

// Depends on NM1_2420H having returned true for the current line, because nothing is checked again
// here.
void N3_N4_2420H(x12out::Output& x12, professional::ClaimState& claim) {
    write_address(x12, claim, kDropOff, "N3_2420H_AMB", "N4_2420H_AMB");
}

}  // namespace lineloops
