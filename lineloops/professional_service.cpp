// LX, SV1 and SV5 of a service line, and PS1 (purchased service).
#include <array>
#include <cstdio>

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "emc/trace_switches.h"
#include "lineloops/diagnosis_pointers.h"
#include "lineloops/service_line.h"
#include "segments/field_tests.h"
#include "segments/procedure_composite.h"

namespace lineloops {

namespace {

// SV101: qualifier, procedure code, the modifiers up to the first empty one and, outside
// 4010 mode, the description as the seventh component. Empty without a procedure code.
void append_procedure_composite(x12out::Output& x12, professional::ClaimState& claim, std::string_view procedure_code,
                                emc::FieldValue& qualifier) {
    x12out::SegmentBuffer& seg = x12.segment;
    if (procedure_code.empty()) {
        seg.empty_element();
        return;
    }
    segments::ProcedureComposite composite;
    claim.field(emc::fields::fa0::product_id_qualifier, qualifier);
    composite.qualifier = qualifier.view();
    if (composite.qualifier.empty())
        composite.qualifier = "HC";
    else if (composite.qualifier == "ZZ" && !x12.guide.is_4010())
        composite.qualifier = "ER";
    composite.code = procedure_code;
    std::array<emc::FieldValue, 4> modifiers;
    for (size_t index = 0; index < modifiers.size(); ++index) {
        claim.field(kProcedureModifiers[index], modifiers[index]);
        composite.modifiers[index] = modifiers[index].view();
    }
    emc::FieldValue description;
    if (!x12.guide.is_4010()) claim.field(emc::fields::fb0::line_description, description);
    composite.description = description.view();
    segments::append_procedure_composite(seg, composite, segments::DescriptionPlacement::kSeventhComponent);
    seg.element_separator();
}

// "Y" when the field begins with the character, else empty.
std::string_view indicator(professional::ClaimState& claim, emc::FieldRef field, char yes, std::string_view written,
                           emc::FieldValue& value) {
    claim.field(field, value);
    return value.at(0) == yes ? written : std::string_view();
}

}  // namespace

void LX_2400(x12out::Output& x12, professional::ClaimState& claim) {
    if constexpr (emc::kTraceEnabled) {
        char label[40];
        std::snprintf(label, sizeof label, "LX_2400 - Line # %d", claim.line_number);
        x12out::Output::trace_label(label);
    }
    x12.segment.begin("LX");
    x12.segment.elementf("%d", claim.line_number);
    x12.emit(1, 2);
}

void SV1_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("SV1_2400");
    if (x12.guide.is_dental()) return;
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue value;
    claim.field(emc::fields::fa0::procedure_code, value);
    if (value.empty()) claim.field(emc::fields::fa0::procedure_code_second_choice, value);
    claim.line_loops.procedure_code = value.view();

    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SV1");
    append_procedure_composite(x12, claim, claim.line_loops.procedure_code.view(), value);

    claim.field(emc::fields::fa0::line_charge, value);
    const std::string charge = emc::signed_number_to_decimal(value.view(), 2);
    seg.element(charge);

    // A line with no procedure, charge or quantity carries nothing but the default unit
    // basis: such an SV1 is not written.
    bool carries_data = !claim.line_loops.procedure_code.empty() || !charge.empty();
    claim.field(emc::fields::fa0::anesthesia_minutes, value);
    if (!value.empty() && value.view() != "0000") {
        seg.element("MJ");
        const std::string minutes = emc::signed_number_to_decimal(value.view(), 0);
        seg.element(minutes);
        carries_data = carries_data || !minutes.empty();
    } else {
        claim.field(emc::fields::fa0::unit_basis, value);
        std::string_view basis = value.view();
        if (basis.empty() || (basis == "F2" && !mode.is_4010())) basis = "UN";
        seg.element(basis);
        claim.field(emc::fields::fa0::units, value);
        const std::string units = emc::signed_number_to_decimal(value.view(), 2);
        seg.element(units);
        carries_data = carries_data || !units.empty();
    }
    if (!carries_data) {
        seg.clear();
        return;
    }

    claim.field(emc::fields::fa0::place_of_service, value);
    seg.element(value.view() != claim.claim_level.place_of_service.view() ? value.view() : std::string_view());
    claim.field(emc::fields::fa0::service_type_code, value);
    seg.element(value.view());
    lineloops::append_diagnosis_pointers(x12, claim);              // SV107
    seg.empty_element();                                           // SV108
    seg.element(indicator(claim, emc::fields::fa0::emergency_indicator, 'Y', "Y", value));  // SV109 emergency
    seg.empty_element();                                           // SV110
    seg.element(indicator(claim, emc::fields::fb0::epsdt_indicator, 'Y', "Y", value));  // SV111 EPSDT
    seg.element(
        indicator(claim, emc::fields::fb0::family_planning_indicator, 'Y', "Y", value));  // SV112 family planning
    seg.empty_element();                                           // SV113
    seg.empty_element();                                           // SV114
    seg.element(indicator(claim, emc::fields::fb0::copay_status, '0', "0", value));  // SV115 copay status
    x12.emit(1, 0);
}

void SV5_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("SV5_2400");
    emc::FieldValue value;
    claim.field(emc::fields::fb0::medical_necessity_days, value);
    std::string days = emc::signed_number_to_decimal(value.view(), 0);
    if (days.empty() || days == "0") return;

    // In 4010 mode a zero price is left empty.
    auto price = [&](emc::FieldRef field) {
        claim.field(field, value);
        std::string amount = emc::signed_number_to_decimal(value.view(), 2);
        if (x12.guide.is_4010() && segments::begins_with(amount, "0")) amount.clear();
        return amount;
    };
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SV5");
    seg.raw("HC");
    seg.component_separator();
    seg.element(claim.line_loops.procedure_code.view());
    seg.element("DA");
    seg.element(days);
    seg.element(price(emc::fields::fb0::rental_price));
    seg.element(price(emc::fields::fb0::purchase_price));
    claim.field(emc::fields::fb0::rental_frequency, value);
    seg.element(value.at(0) == '0' ? std::string_view() : value.view());
    x12.emit(1, 0);
}

bool PS1_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PS1_2400");
    if (x12.guide.is_dental()) return false;
    emc::FieldValue identifier, charge;
    claim.field(emc::fields::fb0::purchased_service_provider_id, identifier);
    if (identifier.empty()) return false;
    claim.field(emc::fields::fb0::purchased_service_charge, charge);
    x12.segment.begin("PS1");
    x12.segment.element(identifier.view());
    x12.segment.element(emc::signed_number_to_decimal(charge.view(), 2));
    x12.emit(1, 0);
    return true;
}

}  // namespace lineloops
