// Loop 2320 for every record 30 of the claim other than the payer the claim is billed to:
// SBR, the adjustments (CAS), the amounts (AMT), DMG, OI, MIA and MOA; the 2330 loops
// follow from other_payer_names.cpp. Each record 30 visited becomes the cursor's record, so
// that its records 31, 32 and 37 are read through it; the cursor is left on the claim's
// payer again afterwards.
#include "institutional/other_payers.h"

#include <iterator>
#include <string>

#include "emc/text_helpers.h"
#include "institutional/other_payer_names.h"
#include "segments/payer_responsibility.h"
#include "segments/adjustment_segments.h"
#include "segments/code_lists.h"
#include "segments/demographic_segment.h"
#include "segments/field_tests.h"
#include "segments/other_payer_segments.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

namespace r30 = ub92::fields::r30;
namespace r37 = ub92::fields::r37;
namespace r38 = ub92::fields::r38;
namespace r39 = ub92::fields::r39;

constexpr int kAdjustmentsPerRecord = 10;  // fields 5-8 ... 41-44 of a record 38
constexpr int kAmountsPerRecord = 20;      // fields 5-6 ... 43-44 of a record 39

void SBR_other_payer(x12out::Output& x12, ClaimState& claim) {
    const bool mode_4010 = x12.guide.is_4010();
    emc::FieldValue sequence, relationship, group_number, group_name, filing_indicator;
    claim.field(r30::payer_sequence_code, sequence);
    claim.field(r30::patient_relationship, relationship);
    claim.field(r30::group_number, group_number);
    claim.field(r30::group_name, group_name);
    // A blank group name is replaced by the insurance plan name, except under 5010 when there is a
    // group number: then the name is cleared and SBR04 stays empty, so the number stands alone.
    if (segments::is_blank(group_name.view())) {
        if (!mode_4010 && !group_number.empty()) {
            group_name.clear();
        } else {
            claim.field(r30::insurance_plan_name, group_name);
        }
    }
    claim.field(r30::claim_filing_indicator, filing_indicator);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SBR");
    seg.element(segments::payer_responsibility_code(sequence.view()));
    seg.element(segments::normalize_relationship_code(relationship.view(), false, mode_4010));
    seg.element(group_number.view(), 30);
    seg.element(group_name.view(), 60);
    // SBR05 to SBR08 are not used, but their places must be kept so that the filing indicator
    // lands in SBR09.
    for (int element = 5; element <= 8; ++element) seg.empty_element();
    seg.element(filing_indicator.view());
    x12.emit(1, 3);
}

// The adjustment rows of the records 38 of the payer, each record's groups in order up to
// the first blank group code.
void build_adjustments(ClaimState& claim, int payer_item) {
    segments::AdjustmentRows& rows = claim.other_payer.adjustments;
    // The table lives in the claim state and still holds the rows of the payer written before,
    // which would be reported again for this one.
    rows.clear();
    emc::FieldValue group, reason, amount, quantity;
    for (int item = claim.records.first_child(payer_item, 38); item != 0; item = claim.records.next_sibling(item)) {
        for (int k = 0; k < kAdjustmentsPerRecord; ++k) {
            // Each group takes four fields. For k = 2 the shift is 8, so the group code is field
            // 13, the reason 14, the amount 15 and the quantity 16.
            const int shift = 4 * k;
            claim.item_field(item, r38::adjustment_1_group_code.shifted(shift), group);
            // A blank group code ends this record alone; the next record 38 is still read from its
            // first group.
            if (segments::is_blank(group.view())) break;
            claim.item_field(item, r38::adjustment_1_reason_code.shifted(shift), reason);
            claim.item_field(item, r38::adjustment_1_amount.shifted(shift), amount);
            claim.item_field(item, r38::adjustment_1_quantity.shifted(shift), quantity);
            // A refused row ends the whole build, later records included. The rows gathered so far
            // stay and are written.
            if (!rows.add(group.view(), reason.view(), amount.view(), quantity.view())) return;
        }
    }
}

// The payer amount rows of the records 39 of the payer, up to the first blank key of each.
void build_amounts(ClaimState& claim, int payer_item) {
    OtherPayerTables& tables = claim.other_payer;
    tables.amounts.clear();
    tables.reported_amounts.clear();
    emc::FieldValue key, amount;
    for (int item = claim.records.first_child(payer_item, 39); item != 0; item = claim.records.next_sibling(item)) {
        for (int k = 0; k < kAmountsPerRecord; ++k) {
            // A key and its amount are two neighbouring fields, so for k = 3 the shift is 6 and
            // the pair is fields 11 and 12.
            claim.item_field(item, r39::amount_1_key.shifted(2 * k), key);
            if (segments::is_blank(key.view())) break;
            claim.item_field(item, r39::amount_1_value.shifted(2 * k), amount);
            // Both tables get the same pair and differ in the last argument, which asks for the
            // explicit-zero marker here. Whether to go on is decided by the second table's answer.
            tables.amounts.add(key.view(), amount.view(), true);
            if (!tables.reported_amounts.add(key.view(), amount.view(), false)) return;
        }
    }
}

// A key without a row gives an empty view. Otherwise the view points into the table, so it must be
// used before build_amounts clears the rows for the next payer.
std::string_view amount_of(const segments::PayerAmountRows& rows, std::string_view key) {
    const int row = rows.find(key);
    return row < 0 ? std::string_view() : rows.row(row).amount.view();
}

void AMT_other_payer(x12out::Output& x12, ClaimState& claim) {
    const bool mode_4010 = x12.guide.is_4010();
    const segments::PayerAmountRows& amounts = claim.other_payer.amounts;
    const std::string_view paid_key = mode_4010 ? "C4" : "D";
    // The test is for a row, not for an amount: a paid row reported as zero is used as it stands,
    // and the prior payment of record 30 steps in just when the key is absent.
    if (amounts.find(paid_key) >= 0) {
        segments::AMT_2300(x12, paid_key, amount_of(amounts, paid_key));
    } else {
        emc::FieldValue prior_payment;
        claim.field(r30::prior_payment, prior_payment);
        segments::AMT_2300(x12, paid_key, emc::signed_number_to_decimal(prior_payment.view(), 2));
    }
    // The order of the keys is the order in which the AMT segments are written.
    static constexpr std::string_view k4010Keys[] = {"B6", "T3", "ZZ", "N1", "KF", "PG", "AA", "B1"};
    if (mode_4010) {
        for (std::string_view key : k4010Keys) segments::AMT_2300(x12, key, amount_of(amounts, key));
    } else {
        segments::AMT_2300(x12, "EAF", amount_of(amounts, "EAF"));
    }
    segments::AMT_2300(x12, "A8", amount_of(amounts, "A8"));
    if (mode_4010) segments::AMT_2300(x12, "YT", amount_of(amounts, "YT"));
}

// 4010: the other subscriber's birth date and gender; a subscriber with a name but no birth
// date gets the placeholder date 17760704. When the patient is the subscriber, the
// patient's date and gender.
void DMG_other_payer(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue relationship, birth_date, gender;
    claim.field(r30::patient_relationship, relationship);
    // Relationship 18 means the subscriber is the patient, so record 20 supplies the data. Without
    // a birth date there no DMG is written, and the placeholder date is not used on this path.
    if (relationship.view() == "18") {
        claim.field(ub92::fields::r20::patient_birth_date, birth_date);
        claim.field(ub92::fields::r20::patient_gender, gender);
        if (!birth_date.empty()) segments::DMG(x12, birth_date.view(), gender.slice(0, 1));
        return;
    }
    claim.field(r30::subscriber_birth_date, birth_date);
    std::string_view date = birth_date.view();
    if (segments::is_blank(date) || date == "00000000") {
        date = {};
        emc::FieldValue part;
        // The last name is not among the parts tested. A subscriber with a last name alone, as an
        // organisation has, therefore keeps an empty date and gets no DMG.
        for (ub92::FieldRef ref : {r30::subscriber_first_name, r30::subscriber_middle_name, r30::subscriber_suffix}) {
            claim.field(ref, part);
            if (!segments::is_blank(part.view())) date = "17760704";
        }
    }
    if (date.empty()) return;
    claim.field(r30::subscriber_gender, gender);
    // A gender other than M, F or U, lower case included, is written as U.
    const char code = gender.at(0);
    segments::DMG(x12, date, code == 'M' || code == 'F' || code == 'U' ? gender.slice(0, 1) : "U");
}

void OI_other_payer(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue assignment, release;
    claim.field(r30::assignment_of_benefits, assignment);
    claim.field(r30::release_of_information, release);
    std::string_view release_code = release.slice(0, 1);
    if (release_code == "R" || release_code == "r") release_code = "M";
    // The position in the list is the element number less one: the assignment goes out as OI03 and
    // the release code as OI06. The empty entries hold the places between them.
    const std::string_view elements[] = {{}, {}, assignment.slice(0, 1), {}, {}, release_code};
    segments::write_element_list(x12, "OI", elements, std::size(elements), 6);
}

void MIA_other_payer(x12out::Output& x12, ClaimState& claim) {
    const segments::PayerAmountRows& amounts = claim.other_payer.reported_amounts;
    emc::FieldValue remarks[5];
    // The five remark codes are consecutive fields, reached by shifting from the first.
    for (int k = 0; k < 5; ++k) claim.field(r37::inpatient_remark_code.shifted(k), remarks[k]);
    std::string_view elements[24];
    char key[4] = {'I', '0', '0', '\0'};
    for (int index = 0; index < 24; ++index) {
        key[1] = static_cast<char>('0' + (index + 1) / 10);
        key[2] = static_cast<char>('0' + (index + 1) % 10);
        elements[index] = amount_of(amounts, std::string_view(key, 3));
    }
    if (!x12.guide.is_4010()) elements[1] = {};
    // Remark codes replace whatever the amount lookup put in their places: the first goes to
    // MIA05, and the others, at indexes 19 to 22, to MIA20 to MIA23. This must therefore come
    // after the loop above.
    elements[4] = remarks[0].view();
    for (int k = 1; k < 5; ++k) elements[18 + k] = remarks[k].view();
    segments::write_element_list(x12, "MIA", elements, std::size(elements), 4);
}

void MOA_other_payer(x12out::Output& x12, ClaimState& claim) {
    const segments::PayerAmountRows& amounts = claim.other_payer.reported_amounts;
    emc::FieldValue remarks[5];
    for (int k = 0; k < 5; ++k) claim.field(r37::outpatient_remark_code_1.shifted(k), remarks[k]);
    // MOA01, MOA02, MOA08 and MOA09 are amounts, with the five remark codes between them as MOA03
    // to MOA07. The views point into remarks and the table, so both must last until the list is
    // written.
    const std::string_view elements[] = {
        amount_of(amounts, "O01"), amount_of(amounts, "O02"), remarks[0].view(),
        remarks[1].view(),         remarks[2].view(),         remarks[3].view(),
        remarks[4].view(),         amount_of(amounts, "O08"), amount_of(amounts, "O09")};
    segments::write_element_list(x12, "MOA", elements, std::size(elements), 4);
}

// The order is that of the segments in loop 2320, with the 2330 loops last. build_amounts has to
// run before AMT, MIA and MOA, which read its two tables, and the cursor must already stand on
// payer_item for the fields of record 30.
void write_other_payer(x12out::Output& x12, ClaimState& claim, int payer_item) {
    SBR_other_payer(x12, claim);
    build_adjustments(claim, payer_item);
    segments::write_adjustment_groups(x12, claim.other_payer.adjustments);
    build_amounts(claim, payer_item);
    AMT_other_payer(x12, claim);
    if (x12.guide.is_4010()) DMG_other_payer(x12, claim);
    OI_other_payer(x12, claim);
    MIA_other_payer(x12, claim);
    MOA_other_payer(x12, claim);
    write_other_payer_name_loops(x12, claim);
}

}  // namespace

void write_other_payer_loops(x12out::Output& x12, ClaimState& claim) {
    ub92::RecordStore& records = claim.records;
    // Every record 30 but the one the claim is billed to, known by its position: a second
    // record marked to be billed is an other payer like any other.
    int sequence = 0;
    // Moving the cursor is what selects the payer: the field reads in the writers below have no
    // item argument and follow it.
    for (int item = records.move_cursor(30, ub92::RecordStore::kFirst); item != 0;
         item = records.move_cursor(30, ub92::RecordStore::kNext)) {
        ++sequence;
        // With three records 30 and the claim billed to the second, the first and the third are
        // written. The count goes up before this test, so the skipped record still uses its
        // number.
        if (sequence == claim.payer.sequence) continue;
        claim.payer_sequence = sequence;
        write_other_payer(x12, claim, item);
    }
    // The loop leaves the number of the last other payer behind and the cursor past the last
    // record 30. Both are put back, as later reads through the cursor would otherwise miss the
    // claim's payer.
    claim.payer_sequence = claim.payer.sequence;
    // The body is empty because the loop condition does the work: it steps from the first record
    // 30 and stops on the payer's item, or at 0 when there is none.
    for (int item = records.move_cursor(30, ub92::RecordStore::kFirst); item != 0 && item != claim.payer.item;
         item = records.move_cursor(30, ub92::RecordStore::kNext)) {
    }
}

}  // namespace institutional
