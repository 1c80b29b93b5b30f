// Loops 2420G and 2420H (not 4010 mode): a line's ambulance pick-up and drop-off
// locations, written where the line's GA0 record comes after the claim's and gives
// another address, or where the line forces them.
#include "claimloops/address_segments.h"
#include "claimloops/yes_flags.h"
#include "emc/field_value.h"
#include "lineloops/line_providers.h"

namespace lineloops {

using x12out::ConverterContext;

namespace {

struct LocationFields {
    int name;  // 0 for the pick-up location, which has none
    int line_1, line_2, city, state, postal_code, country;
    int force_flag;  // FB0 field
};
constexpr LocationFields kPickUp{0, 27, 28, 29, 30, 31, 32, 65};
constexpr LocationFields kDropOff{33, 34, 35, 36, 37, 38, 39, 66};

// The line's GA0 values, read through the current line.
struct LineLocation {
    int row = 0;
    emc::FieldValue name, line_1, line_2, city, state, postal_code, country;

    LineLocation(ConverterContext& ctx, const LocationFields& fields) {
        row = ctx.field(emc::GA0, 0, fields.line_1, line_1);
        if (fields.name != 0) ctx.field(emc::GA0, 0, fields.name, name);
        ctx.field(emc::GA0, 0, fields.line_2, line_2);
        ctx.field(emc::GA0, 0, fields.city, city);
        ctx.field(emc::GA0, 0, fields.state, state);
        ctx.field(emc::GA0, 0, fields.postal_code, postal_code);
        ctx.field(emc::GA0, 0, fields.country, country);
    }
};

// Whether the line's address (and name) differs from what the claim's loop wrote; each
// item is taken as the claim's loop would have written it.
bool differs_from_claim(const LineLocation& line, const x12out::AmbulanceLocation& claim) {
    return line.name.view().substr(0, 60) != claim.name.view() ||
           line.line_1.view().substr(0, 55) != claim.address_1.view() ||
           line.line_2.view().substr(0, 55) != claim.address_2.view() ||
           line.city.view().substr(0, 30) != claim.city.view() ||
           line.state.view().substr(0, 2) != claim.state.view() ||
           claimloops::n4_zip_code(line.postal_code.view()).substr(0, 11) != claim.postal_code.view() ||
           line.country.view().substr(0, 3) != claim.country.view();
}

bool location_written(ConverterContext& ctx, const LocationFields& fields, const x12out::AmbulanceLocation& claim) {
    if (ctx.mode.mode_4010 || ctx.mode.dental || claim.row == 0) return false;
    LineLocation line(ctx, fields);
    if (line.line_1.empty()) return false;
    if (claimloops::flag_is_yes(ctx, emc::FB0, fields.force_flag)) return true;
    return line.row > claim.row && differs_from_claim(line, claim);
}

void write_address(ConverterContext& ctx, const LocationFields& fields, const char* n3_label, const char* n4_label) {
    LineLocation line(ctx, fields);
    ConverterContext::trace_label(n3_label);
    claimloops::append_n3(ctx.segment, line.line_1.view(), line.line_2.view());
    ctx.emit(1, 4);
    ConverterContext::trace_label(n4_label);
    claimloops::append_n4(ctx.segment, line.city.view(), line.state.view(), line.postal_code.view(),
                          line.country.view());
    ctx.emit(1, 4);
}

}  // namespace

bool NM1_2420G(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_2420G_AMB");
    if (!location_written(ctx, kPickUp, ctx.line_loops.claim_pick_up)) return false;
    ctx.segment.begin("NM1");
    ctx.segment.element("PW");
    ctx.segment.element("2");
    ctx.emit(1, 0);
    return true;
}

void N3_N4_2420G(ConverterContext& ctx) { write_address(ctx, kPickUp, "N3_2420G_AMB", "N4_2420G_AMB"); }

bool NM1_2420H(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_2420H_AMB");
    if (!location_written(ctx, kDropOff, ctx.line_loops.claim_drop_off)) return false;
    emc::FieldValue name;
    ctx.field(emc::GA0, 0, kDropOff.name, name);
    ctx.segment.begin("NM1");
    ctx.segment.element("45");
    ctx.segment.element("2");
    ctx.segment.element(name.view(), 60);
    ctx.emit(1, 0);
    return true;
}

void N3_N4_2420H(ConverterContext& ctx) { write_address(ctx, kDropOff, "N3_2420H_AMB", "N4_2420H_AMB"); }

}  // namespace lineloops
