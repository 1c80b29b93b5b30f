// Loop 2410 of a professional service line: the national drug code (LIN), its quantity
// and price (CTP) and the prescription or compound number (REF), from the line's FB0.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/line_supplements.h"
#include "segments/field_tests.h"

namespace lineloops {

bool LIN_2410(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("LIN_2410");
    emc::FieldValue drug_code, qualifier;
    claim.field(emc::fields::fb0::national_drug_code, drug_code);
    if (drug_code.empty()) return false;
    claim.field(emc::fields::fb0::drug_code_qualifier, qualifier);
    std::string_view product_qualifier = qualifier.empty() ? std::string_view("N4") : qualifier.view();
    // Other code sets than "N4" are accepted under the 5010 addenda only.
    if (product_qualifier != "N4" && !x12.guide.is_a1_5010() && !x12.guide.is_other_addenda_5010()) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("LIN");
    seg.empty_element();
    seg.element(product_qualifier);
    seg.element(drug_code.view());
    x12.emit(1, 0);
    return true;
}

void CTP_2410(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CTP_2410");
    emc::FieldValue unit_price, quantity, unit;
    claim.field(emc::fields::fb0::drug_unit_price, unit_price);
    claim.field(emc::fields::fb0::drug_quantity, quantity);
    bool has_price = !unit_price.empty() && unit_price.view() != "000000000";
    bool has_quantity = !quantity.empty() && quantity.view() != "0000000000";
    if (!has_price && !has_quantity) return;
    claim.field(emc::fields::fb0::drug_unit, unit);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CTP");
    seg.empty_element();
    seg.empty_element();
    seg.element(x12.guide.is_4010() ? emc::signed_number_to_decimal(unit_price.view(), 3) : std::string());
    seg.element(emc::signed_number_to_decimal(quantity.view(), 3));
    seg.element(unit.empty() ? std::string_view("UN") : unit.view(), 2);
    x12.emit(1, 0);
}

void REF_2410(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("REF_2410");
    emc::FieldValue number, qualifier;
    claim.field(emc::fields::fb0::prescription_qualifier, qualifier);
    claim.field(emc::fields::fb0::prescription_number, number);
    std::string_view reference_qualifier = qualifier.empty() ? std::string_view("XZ") : qualifier.view();
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("REF");
    seg.element(reference_qualifier);
    seg.element_cut(number.view(), segments::guide_width(x12.guide, 30, 50));
    x12.emit(1, 7);
}

void write_drug_identification(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_dental() || !LIN_2410(x12, claim)) return;
    CTP_2410(x12, claim);
    REF_2410(x12, claim);
}

}  // namespace lineloops
