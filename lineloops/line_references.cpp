// The REF and AMT segments of a service line, from the line secondary ID table and the
// line's fields, with the comparisons against the references the claim level wrote.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/service_line.h"
#include "professional/yes_flags.h"
#include "segments/reference_segments.h"

namespace lineloops {

using professional::SecondaryIdTable;

namespace {

enum class Writer { kPlain, kWithPayerReference };

// Whether the line has JAN records, that is, rows in its secondary ID table: the searches
// of an empty table are skipped.
bool line_has_identifiers(const professional::ClaimState& claim) {
    return claim.records.first_child(claim.records.cursor(emc::FA0), emc::JAN) != 0;
}

// The rows of the line table with the qualifier, in order, while fewer than limit
// segments were written; keep(row) may pass over a row without counting it. Returns the
// segments written.
template <typename Keep>
int write_line_id_rows(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier, int limit,
                       Writer writer, Keep keep) {
    const SecondaryIdTable& ids = claim.line_secondary_ids;
    if (!line_has_identifiers(claim)) return 0;
    int written = 0;
    for (int row = ids.find(qualifier, {}); row >= 0 && written < limit; row = ids.find(qualifier, {}, row + 1)) {
        const SecondaryIdTable::Row& id = ids.row(row);
        if (!keep(id)) continue;
        bool wrote = writer == Writer::kWithPayerReference
                         ? segments::REF_2300_ID(x12, qualifier, id.identifier.view(), id.additional_text.view())
                         : segments::REF_2300(x12, qualifier, id.identifier.view());
        if (wrote) ++written;
    }
    return written;
}

// The first row of the line table with the qualifier, with the plain REF writer.
bool write_first_line_reference(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier) {
    if (!line_has_identifiers(claim)) return false;
    int row = claim.line_secondary_ids.find(qualifier, {});
    if (row < 0) return false;
    return segments::REF_2300(x12, qualifier, claim.line_secondary_ids.row(row).identifier.view());
}

// A reference the line writes only when it is not the one the claim wrote, unless forced.
// The repeat flag is read only when the values are equal.
void repeated_reference(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                        emc::FieldRef field, const emc::BoundedText<emc::kRowWidth>& claim_value, bool always,
                        emc::FieldRef repeat_flag, emc::FieldValue& value) {
    claim.field(field, value);
    if (value.empty()) return;
    if (value.view() == claim_value.view() && !always && !professional::flag_is_yes(claim, repeat_flag)) {
        return;
    }
    segments::REF_2300(x12, qualifier, value.view());
}

void amount(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier, emc::FieldRef field,
            emc::FieldValue& value) {
    claim.field(field, value);
    segments::AMT_2300(x12, qualifier, emc::signed_number_to_decimal(value.view(), 2));
}

}  // namespace

void write_line_references(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    const professional::ClaimRepeatValues& claim_values = claim.claim_level.repeat;
    auto every_row = [](const SecondaryIdTable::Row&) { return true; };

    if (mode.is_dental())
        write_line_id_rows(x12, claim, "G3", mode.is_4010() ? 1 : 5, Writer::kWithPayerReference, every_row);

    // Payer-assigned provider identifiers: at most two of both kinds, each only when the
    // claim did not carry the same one, unless the line's repeat flag asks for it.
    auto not_at_claim_level = [&](std::string_view qualifier, emc::FieldRef repeat_flag) {
        return [&claim, qualifier, repeat_flag](const SecondaryIdTable::Row& row) {
            return claim.claim_secondary_ids.find(qualifier, row.identifier.view()) < 0 ||
                   professional::flag_is_yes(claim, repeat_flag);
        };
    };
    int provider_references = write_line_id_rows(x12, claim, "9F", 2, Writer::kWithPayerReference,
                                                 not_at_claim_level("9F", emc::fields::fb0::repeat_ref_9f));
    write_line_id_rows(x12, claim, "G1", 2 - provider_references, Writer::kWithPayerReference,
                       not_at_claim_level("G1", emc::fields::fb0::repeat_ref_g1));

    write_first_line_reference(x12, claim, "6R");
    emc::FieldValue value;
    repeated_reference(x12, claim, "EW", emc::fields::fa0::mammography_certification, claim_values.mammography_ew,
                       mode.is_4010(), emc::fields::fb0::repeat_ref_ew, value);
    repeated_reference(x12, claim, "X4", emc::fields::fa0::clia_number, claim_values.clia_x4, false,
                       emc::fields::fb0::repeat_ref_x4, value);
    write_first_line_reference(x12, claim, "F4");
    write_first_line_reference(x12, claim, "BT");
    if (mode.is_4010()) {
        write_line_id_rows(x12, claim, "1S", 4, Writer::kPlain, every_row);
        claim.field(emc::fields::gx0::oxygen_flow_rate, value);
        segments::REF_2300(x12, "TP", emc::skip_leading_zeros(value.view()));
        if (line_has_identifiers(claim) && claim.line_secondary_ids.find("OZ", {}) >= 0) {
            write_first_line_reference(x12, claim, "OZ");
        } else {
            write_first_line_reference(x12, claim, "VP");
        }
    }

    amount(x12, claim, "T", emc::fields::fb0::sales_tax, value);
    if (mode.is_4010()) {
        claim.field(emc::fields::fc0::approved_amount, value);
        segments::AMT_2300(x12, "AAE",
                           value.at(0) == 'Z' ? std::string("Z") : emc::signed_number_to_decimal(value.view(), 2));
    }
    amount(x12, claim, "F4", emc::fields::fb0::postage, value);
}

}  // namespace lineloops
