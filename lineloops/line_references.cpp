// The REF and AMT segments of a service line, from the line secondary ID table and the
// line's fields, with the comparisons against the references the claim level wrote.
#include "claimloops/reference_writers.h"
#include "claimloops/yes_flags.h"
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/service_line.h"

namespace lineloops {

using x12out::ConverterContext;
using x12out::SecondaryIdTable;

namespace {

enum class Writer { kPlain, kWithPayerReference };

// Whether the line has JAN records, that is, rows in its secondary ID table: the searches
// of an empty table are skipped.
bool line_has_identifiers(const ConverterContext& ctx) {
    return ctx.claim.first_child(ctx.claim.cursor(emc::FA0), emc::JAN) != 0;
}

// The rows of the line table with the qualifier, in order, while fewer than limit
// segments were written; keep(row) may pass over a row without counting it. Returns the
// segments written.
template <typename Keep>
int write_line_id_rows(ConverterContext& ctx, std::string_view qualifier, int limit, Writer writer, Keep keep) {
    const SecondaryIdTable& ids = ctx.line_secondary_ids;
    if (!line_has_identifiers(ctx)) return 0;
    int written = 0;
    for (int row = ids.find(qualifier, {}); row >= 0 && written < limit; row = ids.find(qualifier, {}, row + 1)) {
        const SecondaryIdTable::Row& id = ids.row(row);
        if (!keep(id)) continue;
        bool wrote = writer == Writer::kWithPayerReference ? claimloops::REF_2300_ID(ctx, qualifier, id)
                                                           : claimloops::REF_2300(ctx, qualifier, id.identifier.view());
        if (wrote) ++written;
    }
    return written;
}

// The first row of the line table with the qualifier, with the plain REF writer.
bool write_first_line_reference(ConverterContext& ctx, std::string_view qualifier) {
    if (!line_has_identifiers(ctx)) return false;
    int row = ctx.line_secondary_ids.find(qualifier, {});
    if (row < 0) return false;
    return claimloops::REF_2300(ctx, qualifier, ctx.line_secondary_ids.row(row).identifier.view());
}

// A reference the line writes only when it is not the one the claim wrote, unless forced.
// The repeat flag is read only when the values are equal.
void repeated_reference(ConverterContext& ctx, std::string_view qualifier, int type, int field,
                        const emc::BoundedText<emc::kRowWidth>& claim_value, bool always, int repeat_flag_field,
                        emc::FieldValue& value) {
    ctx.field(type, 0, field, value);
    if (value.empty()) return;
    if (value.view() == claim_value.view() && !always && !claimloops::flag_is_yes(ctx, emc::FB0, repeat_flag_field)) {
        return;
    }
    claimloops::REF_2300(ctx, qualifier, value.view());
}

void amount(ConverterContext& ctx, std::string_view qualifier, int type, int field, emc::FieldValue& value) {
    ctx.field(type, 0, field, value);
    claimloops::AMT_2300(ctx, qualifier, emc::signed_number_to_decimal(value.view(), 2));
}

}  // namespace

void write_line_references(ConverterContext& ctx) {
    const x12out::ModeFlags& mode = ctx.mode;
    const x12out::ClaimRepeatValues& claim = ctx.claim_state.repeat;
    auto every_row = [](const SecondaryIdTable::Row&) { return true; };

    if (mode.dental) write_line_id_rows(ctx, "G3", mode.mode_4010 ? 1 : 5, Writer::kWithPayerReference, every_row);

    // Payer-assigned provider identifiers: at most two of both kinds, each only when the
    // claim did not carry the same one, unless the line's repeat flag asks for it.
    auto not_at_claim_level = [&](std::string_view qualifier, int repeat_flag_field) {
        return [&ctx, qualifier, repeat_flag_field](const SecondaryIdTable::Row& row) {
            return ctx.claim_secondary_ids.find(qualifier, row.identifier.view()) < 0 ||
                   claimloops::flag_is_yes(ctx, emc::FB0, repeat_flag_field);
        };
    };
    int provider_references =
        write_line_id_rows(ctx, "9F", 2, Writer::kWithPayerReference, not_at_claim_level("9F", 57));
    write_line_id_rows(ctx, "G1", 2 - provider_references, Writer::kWithPayerReference, not_at_claim_level("G1", 58));

    write_first_line_reference(ctx, "6R");
    emc::FieldValue value;
    repeated_reference(ctx, "EW", emc::FA0, 31, claim.mammography_ew, mode.mode_4010, 67, value);
    repeated_reference(ctx, "X4", emc::FA0, 34, claim.clia_x4, false, 59, value);
    write_first_line_reference(ctx, "F4");
    write_first_line_reference(ctx, "BT");
    if (mode.mode_4010) {
        write_line_id_rows(ctx, "1S", 4, Writer::kPlain, every_row);
        ctx.field(emc::GX0, 0, 14, value);
        claimloops::REF_2300(ctx, "TP", emc::skip_leading_zeros(value.view()));
        if (line_has_identifiers(ctx) && ctx.line_secondary_ids.find("OZ", {}) >= 0) {
            write_first_line_reference(ctx, "OZ");
        } else {
            write_first_line_reference(ctx, "VP");
        }
    }

    amount(ctx, "T", emc::FB0, 72, value);
    if (mode.mode_4010) {
        ctx.field(emc::FC0, 0, 6, value);
        claimloops::AMT_2300(ctx, "AAE",
                             value.at(0) == 'Z' ? std::string("Z") : emc::signed_number_to_decimal(value.view(), 2));
    }
    amount(ctx, "F4", emc::FB0, 73, value);
}

}  // namespace lineloops
