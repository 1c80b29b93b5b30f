// Where one service line slot of a record 50, 60 or 61 keeps its fields: several lines are
// packed into one record, each slot with its own revenue code, procedure, charge and dates.
#pragma once

#include "ub92/field_ref.h"

namespace ub92 {

struct LineSlotFields {
    FieldRef revenue_code;
    FieldRef procedure_code;
    FieldRef procedure_qualifier;
    FieldRef modifier_1;
    FieldRef modifier_2;
    FieldRef modifier_3;
    FieldRef modifier_4;
    FieldRef charge;
    FieldRef units;
    FieldRef unit_qualifier;
    FieldRef rate;  // 4010 SV206
    FieldRef non_covered_charge;
    FieldRef service_date_from;
    FieldRef service_date_through;
    FieldRef assessment_date;
    FieldRef line_control_number;
    FieldRef tax_amount;
    FieldRef facility_tax_amount;
};

}  // namespace ub92
