// LIN, CTP and REF of loop 2410.
#include "segments/drug_identification.h"

#include "emc/text_helpers.h"
#include "segments/field_tests.h"

namespace segments {

namespace {

// A number field that is empty or holds nothing but zeros, whatever its width.
bool is_zero_number(std::string_view number) { return number.empty() || is_all_zeros(number); }

}  // namespace

void LIN_2410(x12out::Output& x12, std::string_view qualifier, std::string_view drug_code) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("LIN");
    seg.empty_element();
    seg.element(qualifier);
    seg.element(drug_code);
    x12.emit(1, 0);
}

void CTP_2410(x12out::Output& x12, std::string_view unit_price, std::string_view quantity, std::string_view unit) {
    if (is_zero_number(unit_price) && is_zero_number(quantity)) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CTP");
    seg.empty_element();
    seg.empty_element();
    seg.element(x12.guide.is_4010() ? emc::signed_number_to_decimal(unit_price, 3) : std::string());
    seg.element(emc::signed_number_to_decimal(quantity, 3));
    seg.element(unit.empty() ? std::string_view("UN") : unit, 2);
    x12.emit(1, 0);
}

void REF_2410(x12out::Output& x12, std::string_view qualifier, std::string_view number) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("REF");
    seg.element(qualifier.empty() ? std::string_view("XZ") : qualifier);
    seg.element_cut(number, guide_width(x12.guide, 30, 50));
    // "REF*" and a qualifier of two: a REF without a number is not written.
    x12.emit(1, 7);
}

}  // namespace segments
