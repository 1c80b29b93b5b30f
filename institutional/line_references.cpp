// REF and AMT of an institutional service line: the line item control number (5010), the
// tax amount and the facility tax amount.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/service_line.h"
#include "segments/reference_segments.h"

namespace institutional {

void write_line_references(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line) {
    emc::FieldValue value;
    if (!x12.guide.is_4010()) {
        claim.item_field(line.item, line.slot->line_control_number, value);
        segments::REF_2300(x12, "6R", value.view(), "REF_2400");
    }
    claim.item_field(line.item, line.slot->tax_amount, value);
    segments::AMT_2300(x12, "GT", emc::signed_number_to_decimal(value.view(), 2));
    claim.item_field(line.item, line.slot->facility_tax_amount, value);
    segments::AMT_2300(x12, "N8", emc::signed_number_to_decimal(value.view(), 2));
}

}  // namespace institutional
