// Assembling CN1 from a record's contract fields.
#include "claimloops/contract_information.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"

namespace claimloops {

void write_contract_information(x12out::ConverterContext& ctx, int type, int first_field) {
    emc::FieldValue value;
    x12out::SegmentBuffer& seg = ctx.segment;
    ctx.field(type, 0, first_field, value);
    seg.begin("CN1");
    seg.elementf("%2.2s", value.c_str());
    ctx.field(type, 0, first_field + 1, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    ctx.field(type, 0, first_field + 2, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    ctx.field(type, 0, first_field + 3, value);
    seg.element(value.view());
    ctx.field(type, 0, first_field + 4, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    ctx.field(type, 0, first_field + 5, value);
    seg.element(value.view());
    ctx.emit(1, 5);
}

}  // namespace claimloops
