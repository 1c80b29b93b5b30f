// The three kinds of service line record (50, 60, 61): the line slots packed into each and
// the fields of the child records that belong to the whole record (paperwork, adjudication,
// adjustments, drug data), so that one set of writers serves all three.
#pragma once

#include <span>

#include "ub92/field_ref.h"
#include "ub92/line_slot_fields.h"

namespace institutional {

// PWK from a paperwork child (55 or 65).
struct PaperworkRefs {
    ub92::FieldRef kind;
    ub92::FieldRef report_type;
    ub92::FieldRef transmission_code;
    ub92::FieldRef id_qualifier;
    ub92::FieldRef text;
};

// One payer's adjudication of the lines of a record (58 or 68); modifiers 2 to 4 follow
// modifier 1.
struct AdjudicationRefs {
    ub92::FieldRef key;
    ub92::FieldRef payer_identifier;
    ub92::FieldRef revenue_code;
    ub92::FieldRef procedure_code;
    ub92::FieldRef procedure_qualifier;
    ub92::FieldRef modifier_1;
    ub92::FieldRef paid_amount;
    ub92::FieldRef paid_units;
    ub92::FieldRef bundled_line_number;
    ub92::FieldRef adjudication_date;
    ub92::FieldRef description;
    ub92::FieldRef remaining_liability;
};

// One payer's adjustments (59 or 69): the adjudication key, then groups of four fields
// (group code, reason code, amount, quantity) from the first group code on.
struct AdjustmentRefs {
    ub92::FieldRef key;
    ub92::FieldRef first_group_code;
    static constexpr int kGroups = 10;
};

struct LineRecordKind {
    int number;  // 50, 60 or 61
    std::span<const ub92::LineSlotFields> slots;
    PaperworkRefs paperwork;
    AdjudicationRefs adjudication;
    AdjustmentRefs adjustment;
    bool has_drug_data;  // a record 66 child: loop 2410 and the line description
};

// Records 50, then 60, then 61: the order in which a claim's lines are written.
std::span<const LineRecordKind> line_record_kinds();

}  // namespace institutional
