// The REF sequence of loop 2300.
#include "claimloops/claim_information.h"
#include "claimloops/reference_writers.h"
#include "emc/field_value.h"
#include "professional/record_search.h"
#include "professional/yes_flags.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

// Writes the rows with the qualifier in table order, at most limit of them; returns how
// many segments were written.
int write_claim_reference_rows(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                               int limit) {
    int written = 0;
    for (int row = claim.claim_secondary_ids.find(qualifier, {}); row >= 0 && written < limit;
         row = claim.claim_secondary_ids.find(qualifier, {}, row + 1)) {
        written += segments::REF_2300(x12, qualifier, claim.claim_secondary_ids.row(row).identifier.view());
    }
    return written;
}

// REF G3 of dental claims: the "G3" rows (5 under 4010, 1 under 5010), or when there is
// none the first predetermination number of the lines.
void predetermination_references(x12out::Output& x12, professional::ClaimState& claim) {
    if (claim.claim_secondary_ids.find("G3", {}) >= 0) {
        int limit = x12.guide.is_4010() ? 5 : 1;
        int taken = 0;
        for (int row = claim.claim_secondary_ids.find("G3", {}); row >= 0 && taken < limit;
             row = claim.claim_secondary_ids.find("G3", {}, row + 1), ++taken) {
            segments::REF_2300(x12, "G3", claim.claim_secondary_ids.row(row).identifier.view());
        }
        return;
    }
    emc::FieldValue value;
    professional::find_first_nonblank(claim, emc::fields::fd0::predetermination_number, value);
    segments::REF_2300(x12, "G3", value.view());
}

// A reference kept as a repeat value for the service lines: the value when written.
void repeated_reference(x12out::Output& x12, std::string_view qualifier, std::string_view value,
                        emc::BoundedText<emc::kRowWidth>& repeat) {
    repeat.clear();
    if (segments::REF_2300(x12, qualifier, value)) repeat = value;
}

}  // namespace

void REF_2300_claim_references(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    const professional::SecondaryIdTable& ids = claim.claim_secondary_ids;
    professional::ClaimRepeatValues& repeat = claim.claim_level.repeat;
    emc::FieldValue value;

    if (mode.is_dental()) predetermination_references(x12, claim);
    write_first_claim_reference(x12, claim, "4N", "4N");

    claim.field(emc::fields::da0::ref_f5_indicator, value);
    if (value.at(0) == '1')
        segments::REF_2300(x12, "F5", "Y");
    else if (value.at(0) == '2')
        segments::REF_2300(x12, "F5", "N");

    repeat.mammography_ew.clear();
    if (!professional::flag_begins_with_yes(claim, emc::fields::ca0::no_ref_ew)) {
        professional::find_first_nonblank(claim, emc::fields::fa0::mammography_certification, value);
        repeated_reference(x12, "EW", value.view(), repeat.mammography_ew);
    }

    // Payer-assigned provider identifiers: 4010 at most two of both kinds, "9F" first;
    // 5010 at most one of each.
    int provider_references = 0;
    if (!professional::flag_begins_with_yes(claim, emc::fields::ca0::no_ref_9f)) {
        provider_references += write_claim_reference_rows(x12, claim, "9F", mode.is_4010() ? 2 : 1);
    }
    if (!professional::flag_begins_with_yes(claim, emc::fields::ca0::no_ref_g1)) {
        write_claim_reference_rows(x12, claim, "G1", mode.is_4010() ? 2 - provider_references : 1);
    }

    if (!write_first_claim_reference(x12, claim, "F8", "F8") && ids.find("F8", {}) < 0) {
        claim.field(emc::fields::ea0::payer_claim_number, value);
        if (segments::is_blank(value.view())) claim.field(emc::fields::ea0::payer_claim_number_second_choice, value);
        segments::REF_2300(x12, "F8", value.view());
    }

    repeat.clia_x4.clear();
    if (!professional::flag_begins_with_yes(claim, emc::fields::ca0::no_ref_x4)) {
        int row = ids.find("X4", {});
        if (row >= 0) {
            repeated_reference(x12, "X4", ids.row(row).identifier.view(), repeat.clia_x4);
        } else {
            professional::find_first_nonblank(claim, emc::fields::fa0::clia_number, value);
            repeated_reference(x12, "X4", value.view(), repeat.clia_x4);
        }
    }

    claim.field(emc::fields::ea0::ref_lx_value, value);
    segments::REF_2300(x12, "LX", value.view());
    write_first_claim_reference(x12, claim, "D9", "D9");
    if (mode.is_4010()) write_claim_reference_rows(x12, claim, "1S", 4);

    claim.field(emc::fields::ea1::medical_record_number, value);
    if (segments::is_blank(value.view())) claim.field(emc::fields::ea1::medical_record_number_second_choice, value);
    segments::REF_2300(x12, "EA", value.view());

    if (ids.find("P4", {}) >= 0) {
        write_first_claim_reference(x12, claim, "P4", "P4");
    } else if (claim.claim_level.special_program_flag) {
        claim.field(emc::fields::ea0::special_program_code, value);
        segments::REF_2300(x12, "P4", value.view());
    }
    if (!mode.is_4010()) write_first_claim_reference(x12, claim, "1J", "1J");
}

}  // namespace claimloops
