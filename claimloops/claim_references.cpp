// The REF sequence of loop 2300.
#include "claimloops/claim_information.h"
#include "claimloops/field_tests.h"
#include "claimloops/record_search.h"
#include "claimloops/reference_writers.h"
#include "claimloops/yes_flags.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

namespace {

// Writes the rows with the qualifier in table order, at most limit of them; returns how
// many segments were written.
int write_claim_reference_rows(ConverterContext& ctx, std::string_view qualifier, int limit) {
    int written = 0;
    for (int row = ctx.claim_secondary_ids.find(qualifier, {}); row >= 0 && written < limit;
         row = ctx.claim_secondary_ids.find(qualifier, {}, row + 1)) {
        written += REF_2300(ctx, qualifier, ctx.claim_secondary_ids.row(row).identifier.view());
    }
    return written;
}

// REF G3 of dental claims: the "G3" rows (5 under 4010, 1 under 5010), or when there is
// none the first predetermination number of the lines.
void predetermination_references(ConverterContext& ctx) {
    if (ctx.claim_secondary_ids.find("G3", {}) >= 0) {
        int limit = ctx.mode.mode_4010 ? 5 : 1;
        int taken = 0;
        for (int row = ctx.claim_secondary_ids.find("G3", {}); row >= 0 && taken < limit;
             row = ctx.claim_secondary_ids.find("G3", {}, row + 1), ++taken) {
            REF_2300(ctx, "G3", ctx.claim_secondary_ids.row(row).identifier.view());
        }
        return;
    }
    emc::FieldValue value;
    find_first_nonblank(ctx, emc::FD0, 26, value);
    REF_2300(ctx, "G3", value.view());
}

// A reference kept as a repeat value for the service lines: the value when written.
void repeated_reference(ConverterContext& ctx, std::string_view qualifier, std::string_view value,
                        emc::BoundedText<emc::kRowWidth>& repeat) {
    repeat.clear();
    if (REF_2300(ctx, qualifier, value)) repeat = value;
}

}  // namespace

void REF_2300_claim_references(ConverterContext& ctx) {
    const x12out::ModeFlags& mode = ctx.mode;
    const x12out::SecondaryIdTable& ids = ctx.claim_secondary_ids;
    x12out::ClaimRepeatValues& repeat = ctx.claim_state.repeat;
    emc::FieldValue value;

    if (mode.dental) predetermination_references(ctx);
    write_first_claim_reference(ctx, "4N", "4N");

    ctx.field(emc::DA0, 0, 30, value);
    if (value.at(0) == '1') REF_2300(ctx, "F5", "Y");
    else if (value.at(0) == '2') REF_2300(ctx, "F5", "N");

    repeat.mammography_ew.clear();
    if (!flag_begins_with_yes(ctx, emc::CA0, 63)) {
        find_first_nonblank(ctx, emc::FA0, 31, value);
        repeated_reference(ctx, "EW", value.view(), repeat.mammography_ew);
    }

    // Payer-assigned provider identifiers: 4010 at most two of both kinds, "9F" first;
    // 5010 at most one of each.
    int provider_references = 0;
    if (!flag_begins_with_yes(ctx, emc::CA0, 54)) {
        provider_references += write_claim_reference_rows(ctx, "9F", mode.mode_4010 ? 2 : 1);
    }
    if (!flag_begins_with_yes(ctx, emc::CA0, 55)) {
        write_claim_reference_rows(ctx, "G1", mode.mode_4010 ? 2 - provider_references : 1);
    }

    if (!write_first_claim_reference(ctx, "F8", "F8") && ids.find("F8", {}) < 0) {
        ctx.field(emc::EA0, 0, 57, value);
        if (is_blank(value.view())) ctx.field(emc::EA0, 0, 47, value);
        REF_2300(ctx, "F8", value.view());
    }

    repeat.clia_x4.clear();
    if (!flag_begins_with_yes(ctx, emc::CA0, 56)) {
        int row = ids.find("X4", {});
        if (row >= 0) {
            repeated_reference(ctx, "X4", ids.row(row).identifier.view(), repeat.clia_x4);
        } else {
            find_first_nonblank(ctx, emc::FA0, 34, value);
            repeated_reference(ctx, "X4", value.view(), repeat.clia_x4);
        }
    }

    ctx.field(emc::EA0, 0, 64, value);
    REF_2300(ctx, "LX", value.view());
    write_first_claim_reference(ctx, "D9", "D9");
    if (mode.mode_4010) write_claim_reference_rows(ctx, "1S", 4);

    ctx.field(emc::EA1, 0, 37, value);
    if (is_blank(value.view())) ctx.field(emc::EA1, 0, 11, value);
    REF_2300(ctx, "EA", value.view());

    if (ids.find("P4", {}) >= 0) {
        write_first_claim_reference(ctx, "P4", "P4");
    } else if (ctx.claim_state.special_program_flag) {
        ctx.field(emc::EA0, 0, 43, value);
        REF_2300(ctx, "P4", value.view());
    }
    if (!mode.mode_4010) write_first_claim_reference(ctx, "1J", "1J");
}

}  // namespace claimloops
