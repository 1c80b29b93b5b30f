// Loops 2310E and 2310F under 5010: the ambulance pick-up and drop-off locations of the
// claim's first GA0 records that give them. What they write is kept for the line loops,
// which repeat a location only where a line's differs.
#include "claimloops/address_segments.h"
#include "claimloops/claim_providers.h"
#include "claimloops/field_tests.h"
#include "claimloops/yes_flags.h"
#include "emc/field_value.h"

namespace claimloops {

namespace {

// The GA0 fields of one location's address, in N3/N4 order.
struct AddressFields {
    int line_1, line_2, city, state, postal_code, country;
};
constexpr AddressFields kPickUpAddress{27, 28, 29, 30, 31, 32};
constexpr AddressFields kDropOffAddress{34, 35, 36, 37, 38, 39};

// N3 and N4 of the location from the first GA0 record of the current line; the values
// written are kept in the location.
void write_location_address(x12out::ConverterContext& ctx, const AddressFields& fields, const char* n3_label,
                            const char* n4_label, x12out::AmbulanceLocation& kept) {
    emc::FieldValue line_1, line_2, city, state, postal_code, country;
    ctx.field(emc::GA0, 0, fields.line_1, line_1);
    ctx.field(emc::GA0, 0, fields.line_2, line_2);
    ctx.field(emc::GA0, 0, fields.city, city);
    ctx.field(emc::GA0, 0, fields.state, state);
    ctx.field(emc::GA0, 0, fields.postal_code, postal_code);
    ctx.field(emc::GA0, 0, fields.country, country);

    x12out::ConverterContext::trace_label(n3_label);
    append_n3(ctx.segment, line_1.view(), line_2.view());
    if (ctx.emit(1, 4)) {
        kept.address_1 = line_1.view().substr(0, 55);
        kept.address_2 = line_2.view().substr(0, 55);
    }
    x12out::ConverterContext::trace_label(n4_label);
    append_n4(ctx.segment, city.view(), state.view(), postal_code.view(), country.view());
    if (ctx.emit(1, 4)) {
        kept.city = city.view().substr(0, 30);
        kept.state = state.view().substr(0, 2);
        kept.postal_code = n4_zip_code(postal_code.view()).substr(0, 11);
        kept.country = country.view().substr(0, 3);
    }
}

// The row of the claim's first GA0 record whose field is not blank (0 for none); the FA0
// cursor is put on that record's line.
int first_location_record(x12out::ConverterContext& ctx, int field) {
    emc::FieldValue value;
    return ctx.claim.first_nonblank_field(emc::GA0, emc::ClaimTable::kFirst, field, value);
}

}  // namespace

void write_ambulance_pick_up_loop(x12out::ConverterContext& ctx) {
    x12out::AmbulanceLocation& location = ctx.line_loops.claim_pick_up;
    location.clear();
    if (ctx.mode.dental || ctx.mode.mode_4010) return;
    location.row = first_location_record(ctx, kPickUpAddress.line_1);
    if (location.row == 0 || flag_is_yes(ctx, emc::CA0, 61)) return;
    x12out::ConverterContext::trace_label("NM1_2310E_AMB");
    ctx.segment.begin("NM1");
    ctx.segment.element("PW");
    ctx.segment.element("2");
    ctx.emit(1, 0);
    write_location_address(ctx, kPickUpAddress, "N3_2310E_AMB", "N4_2310E_AMB", location);
}

void write_ambulance_drop_off_loop(x12out::ConverterContext& ctx) {
    x12out::AmbulanceLocation& location = ctx.line_loops.claim_drop_off;
    location.clear();
    if (ctx.mode.dental || ctx.mode.mode_4010) return;
    location.row = first_location_record(ctx, kDropOffAddress.line_1);
    if (location.row == 0 || flag_is_yes(ctx, emc::CA0, 62)) return;
    emc::FieldValue name;
    ctx.field(emc::GA0, 0, 33, name);
    x12out::ConverterContext::trace_label("NM1_2310F_AMB");
    ctx.segment.begin("NM1");
    ctx.segment.element("45");
    ctx.segment.element("2");
    ctx.segment.element(name.view(), 60);
    ctx.emit(1, 0);
    location.name = name.view().substr(0, 60);
    write_location_address(ctx, kDropOffAddress, "N3_2310F_AMB", "N4_2310F_AMB", location);
}

}  // namespace claimloops
