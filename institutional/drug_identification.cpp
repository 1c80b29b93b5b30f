// Loop 2410 of an institutional service line: the drug data child (66) of a record 60 or 61
// gives the national drug code (LIN, always "N4"), quantity and price (CTP) and the
// prescription or link number (REF).
#include "segments/drug_identification.h"

#include "emc/field_value.h"
#include "institutional/service_line.h"
#include "segments/field_tests.h"
#include "ub92/ub92_fields.h"

namespace institutional {

void write_drug_identification(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line) {
    namespace r66 = ub92::fields::r66;
    emc::FieldValue drug_code, first, second, third;
    claim.item_field(line.drug_item, r66::drug_code, drug_code);
    if (segments::is_blank(drug_code.view())) return;
    segments::LIN_2410(x12, "N4", drug_code.view());
    claim.item_field(line.drug_item, r66::unit_price, first);
    claim.item_field(line.drug_item, r66::quantity, second);
    claim.item_field(line.drug_item, r66::unit, third);
    segments::CTP_2410(x12, first.view(), second.view(), third.view());
    claim.item_field(line.drug_item, r66::prescription_qualifier, first);
    claim.item_field(line.drug_item, r66::prescription_number, second);
    segments::REF_2410(x12, first.view(), second.view());
}

}  // namespace institutional
