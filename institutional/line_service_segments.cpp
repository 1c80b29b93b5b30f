// LX and SV2 of an institutional service line.
#include <array>
#include <cstdio>

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/service_line.h"
#include "segments/field_tests.h"
#include "segments/procedure_composite.h"
#include "ub92/ub92_fields.h"

namespace institutional {

namespace {

// SV202-1: the qualifier given ("ZZ" written "HP" in 5010); when blank, "HC", or for the
// revenue codes 002x "ZZ" (4010) or "HP" (5010).
std::string_view procedure_qualifier(const x12out::Guide& mode, std::string_view qualifier,
                                     std::string_view revenue_code) {
    if (!segments::is_blank(qualifier)) return qualifier == "ZZ" && !mode.is_4010() ? "HP" : qualifier;
    if (segments::begins_with(revenue_code, "002")) return mode.is_4010() ? "ZZ" : "HP";
    return "HC";
}

// SV202: empty without a procedure code; otherwise the qualifier, the code (at most 40),
// the modifiers (at most 2 each) up to the first blank one and, in 5010, the description of
// the record's drug data as the seventh component.
void append_procedure(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line,
                      std::string_view revenue_code) {
    emc::FieldValue code, qualifier, description;
    claim.item_field(line.item, line.slot->procedure_code, code);
    if (segments::is_blank(code.view())) return;
    claim.item_field(line.item, line.slot->procedure_qualifier, qualifier);
    segments::ProcedureComposite composite;
    composite.qualifier = procedure_qualifier(x12.guide, qualifier.view(), revenue_code);
    composite.code = code.view().substr(0, 40);
    const ub92::FieldRef modifier_fields[] = {line.slot->modifier_1, line.slot->modifier_2, line.slot->modifier_3,
                                              line.slot->modifier_4};
    std::array<emc::FieldValue, 4> modifiers;
    for (size_t index = 0; index < modifiers.size(); ++index) {
        claim.item_field(line.item, modifier_fields[index], modifiers[index]);
        composite.modifiers[index] = modifiers[index].view().substr(0, 2);
    }
    if (!x12.guide.is_4010() && line.drug_item != 0) {
        claim.item_field(line.drug_item, ub92::fields::r66::line_description, description);
    }
    composite.description = description.view();
    segments::append_procedure_composite(x12.segment, composite, segments::DescriptionPlacement::kSeventhComponent);
}

// SV204: "UN" when blank; "F2" is written "UN" in 5010.
std::string_view unit_qualifier(const x12out::Guide& mode, std::string_view qualifier) {
    if (segments::is_blank(qualifier) || (qualifier == "F2" && !mode.is_4010())) return "UN";
    return qualifier;
}

// SV206 (4010): "0" for a rate marked "Z"; the rate when it is not zero; "0" for the
// room-and-board revenue codes 0100 to 0219 (compared on four characters); else empty.
std::string rate(std::string_view rate_field, std::string_view revenue_code) {
    if (segments::begins_with(rate_field, "Z")) return "0";
    std::string converted = emc::signed_number_to_decimal(rate_field, 2);
    if (converted != "0") return converted;
    std::string_view compared = revenue_code.substr(0, 4);
    if (compared >= "0100" && compared <= "0219") return "0";
    return {};
}

}  // namespace

void LX_2400(x12out::Output& x12, const ClaimState& claim) {
    x12.segment.begin("LX");
    x12.segment.elementf("%d", claim.line_number);
    x12.emit(1, 2);
}

void SV2_2400(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line) {
    const ub92::LineSlotFields& slot = *line.slot;
    x12out::SegmentBuffer& seg = x12.segment;
    emc::FieldValue revenue_code, value;
    claim.item_field(line.item, slot.revenue_code, revenue_code);
    seg.begin("SV2");
    seg.element(revenue_code.view(), 40);
    append_procedure(x12, claim, line, revenue_code.view());
    seg.element_separator();
    claim.item_field(line.item, slot.charge, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    claim.item_field(line.item, slot.unit_qualifier, value);
    seg.element(unit_qualifier(x12.guide, value.view()));
    claim.item_field(line.item, slot.units, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 1));
    if (x12.guide.is_4010()) {
        claim.item_field(line.item, slot.rate, value);
        seg.element(rate(value.view(), revenue_code.view()));
    } else {
        seg.empty_element();
    }
    claim.item_field(line.item, slot.non_covered_charge, value);
    std::string non_covered = emc::signed_number_to_decimal(value.view(), 2);
    seg.element(non_covered == "0" ? std::string_view() : std::string_view(non_covered));
    x12.emit(1, 3);
}

}  // namespace institutional
