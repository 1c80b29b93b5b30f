// The line record kinds.
#include "institutional/line_records.h"

#include "ub92/ub92_fields.h"

namespace institutional {

namespace f = ub92::fields;

// The returned span views a table with static storage, so a caller may keep it for the whole run.
// The order of the rows is the order in which a claim's lines come out, so moving a row changes
// the claim.
std::span<const LineRecordKind> line_record_kinds() {
    // The initialisers go by position and each one is a FieldRef, so two swapped entries would
    // still compile and put the wrong field into PWK.
    static constexpr PaperworkRefs kPaperwork55 = {f::r55::kind, f::r55::report_type, f::r55::transmission_code,
                                                   f::r55::id_qualifier, f::r55::text};
    static constexpr PaperworkRefs kPaperwork65 = {f::r65::kind, f::r65::report_type, f::r65::transmission_code,
                                                   f::r65::id_qualifier, f::r65::text};
    // Modifiers 2 to 4 have no entry of their own: they are the three fields after modifier_1, so
    // this entry must stay the first of that run.
    static constexpr AdjudicationRefs kAdjudication58 = {f::r58::key,
                                                         f::r58::payer_identifier,
                                                         f::r58::revenue_code,
                                                         f::r58::procedure_code,
                                                         f::r58::procedure_qualifier,
                                                         f::r58::modifier_1,
                                                         f::r58::paid_amount,
                                                         f::r58::paid_units,
                                                         f::r58::bundled_line_number,
                                                         f::r58::adjudication_date,
                                                         f::r58::description,
                                                         f::r58::remaining_liability};
    static constexpr AdjudicationRefs kAdjudication68 = {f::r68::key,
                                                         f::r68::payer_identifier,
                                                         f::r68::revenue_code,
                                                         f::r68::procedure_code,
                                                         f::r68::procedure_qualifier,
                                                         f::r68::modifier_1,
                                                         f::r68::paid_amount,
                                                         f::r68::paid_units,
                                                         f::r68::bundled_line_number,
                                                         f::r68::adjudication_date,
                                                         f::r68::description,
                                                         f::r68::remaining_liability};
    // Just the first group code is named. The other groups lie at steps of four fields, so the
    // third group begins eight fields further on.
    static constexpr AdjustmentRefs kAdjustment59 = {f::r59::key, f::r59::adjustment_1_group_code};
    static constexpr AdjustmentRefs kAdjustment69 = {f::r69::key, f::r69::adjustment_1_group_code};
    // Records 60 and 61 share the child records 65, 68 and 69 and differ here just in number and
    // slots. The closing flag is false for record 50, so no drug data is looked for there.
    static constexpr LineRecordKind kKinds[] = {
        {50, ub92::kLineSlots50, kPaperwork55, kAdjudication58, kAdjustment59, false},
        {60, ub92::kLineSlots60, kPaperwork65, kAdjudication68, kAdjustment69, true},
        {61, ub92::kLineSlots61, kPaperwork65, kAdjudication68, kAdjustment69, true},
    };
    return kKinds;
}

}  // namespace institutional
