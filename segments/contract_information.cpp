// Assembling CN1 from a record's contract fields.
#include "segments/contract_information.h"

#include "emc/text_helpers.h"

namespace segments {

void CN1(x12out::Output& x12, const ContractFields& fields) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CN1");
    if (fields.type_padded_to_two) {
        seg.elementf("%2.*s", static_cast<int>(fields.type.size() < 2 ? fields.type.size() : 2), fields.type.data());
    } else {
        seg.element(fields.type, 2);
    }
    seg.element(emc::signed_number_to_decimal(fields.amount, 2));
    seg.element(emc::signed_number_to_decimal(fields.percent, 2));
    seg.element(fields.code);
    seg.element(emc::signed_number_to_decimal(fields.discount, 2));
    seg.element(fields.version);
    x12.emit(1, 5);
}

}  // namespace segments
