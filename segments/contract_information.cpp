// Assembling CN1 from a record's contract fields.
#include "segments/contract_information.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"

namespace segments {

void write_contract_information(x12out::Output& x12, professional::ClaimState& claim, int type, int first_field) {
    emc::FieldValue value;
    x12out::SegmentBuffer& seg = x12.segment;
    claim.field(type, 0, first_field, value);
    seg.begin("CN1");
    seg.elementf("%2.2s", value.c_str());
    claim.field(type, 0, first_field + 1, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    claim.field(type, 0, first_field + 2, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    claim.field(type, 0, first_field + 3, value);
    seg.element(value.view());
    claim.field(type, 0, first_field + 4, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    claim.field(type, 0, first_field + 5, value);
    seg.element(value.view());
    x12.emit(1, 5);
}

}  // namespace segments
