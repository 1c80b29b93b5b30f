// SV3 and TOO of a dental service line.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/dental_line_segments.h"
#include "lineloops/diagnosis_pointers.h"
#include "lineloops/service_line.h"
#include "segments/field_tests.h"

namespace lineloops {

std::string_view oral_cavity_code(std::string_view designation) {
    if (designation == "FM") return "00";
    if (designation == "UR") return "10";
    if (designation == "UL") return "20";
    if (designation == "LL") return "30";
    if (designation == "LR") return "40";
    return designation;
}

namespace {

// SV301: "AD", the procedure code, the modifiers while present and, under 5010, the
// line description as the seventh component.
void append_dental_procedure(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue code, modifier, description;
    claim.field(emc::fields::fa0::procedure_code, code);
    if (segments::is_blank(code.view())) claim.field(emc::fields::fa0::procedure_code_second_choice, code);
    x12out::SegmentBuffer& seg = x12.segment;
    if (segments::is_blank(code.view())) {
        seg.empty_element();
        return;
    }
    seg.raw("AD");
    seg.component_separator();
    seg.raw(code.view());
    int components = 2;
    for (emc::FieldRef field : kProcedureModifiers) {
        claim.field(field, modifier);
        if (segments::is_blank(modifier.view())) break;
        seg.component_separator();
        seg.raw(modifier.view());
        ++components;
    }
    if (!x12.guide.is_4010()) {
        claim.field(emc::fields::fb0::line_description, description);
        if (!segments::is_blank(description.view())) {
            for (; components < 7; ++components) seg.component_separator();
            seg.raw(description.view().substr(0, 80));
        }
    }
    seg.element_separator();
}

// SV304: up to five oral cavity designations, blank ones skipped.
void append_oral_cavities(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue designation;
    x12out::SegmentBuffer& seg = x12.segment;
    bool first = true;
    namespace fd0 = emc::fields::fd0;
    for (emc::FieldRef field :
         {fd0::oral_cavity_1, fd0::oral_cavity_2, fd0::oral_cavity_3, fd0::oral_cavity_4, fd0::oral_cavity_5}) {
        claim.field(field, designation);
        if (segments::is_blank(designation.view())) continue;
        if (!first) seg.component_separator();
        seg.raw(oral_cavity_code(designation.view()));
        first = false;
    }
    seg.element_separator();
}

}  // namespace

void SV3_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("SV3_2400");
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue charge, place, prosthesis, count;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SV3");
    append_dental_procedure(x12, claim);
    claim.field(emc::fields::fa0::line_charge, charge);
    seg.element(emc::signed_number_to_decimal(charge.view(), 2));
    claim.field(emc::fields::fa0::place_of_service, place);
    seg.element(place.view() != claim.claim_level.place_of_service.view() ? place.view() : std::string_view());
    append_oral_cavities(x12, claim);
    claim.field(emc::fields::fd0::prosthesis_code, prosthesis);
    seg.element(prosthesis.view());
    claim.field(emc::fields::fa0::units, count);
    std::string procedure_count = emc::signed_number_to_decimal(count.view(), 2);
    seg.element(!mode.is_4010() && procedure_count == "0" ? std::string_view() : std::string_view(procedure_count));
    if (!mode.is_4010()) {
        for (int element = 7; element <= 10; ++element) seg.empty_element();
        lineloops::append_diagnosis_pointers(x12, claim);
    }
    x12.emit(1, 0);
}

void TOO_2400(x12out::Output& x12, std::string_view tooth_number, std::string_view surfaces) {
    x12out::Output::trace_label("TOO_2400");
    std::string_view tooth = emc::skip_leading_zeros(tooth_number);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("TOO");
    seg.element(tooth.empty() ? "" : "JP");
    seg.element(tooth);
    for (size_t i = 0; i < surfaces.size() && i < 5 && !emc::is_blank_char(surfaces[i]); ++i) {
        if (i > 0) seg.component_separator();
        seg.raw(surfaces.substr(i, 1));
    }
    seg.element_separator();
    x12.emit(1, 6);
}

void write_sv3_and_teeth(x12out::Output& x12, professional::ClaimState& claim) {
    SV3_2400(x12, claim);
    emc::FieldValue tooth, surfaces;
    namespace fd0 = emc::fields::fd0;
    for (auto [tooth_field, surfaces_field] :
         {std::pair{fd0::tooth_1_number, fd0::tooth_1_surfaces}, std::pair{fd0::tooth_2_number, fd0::tooth_2_surfaces},
          std::pair{fd0::tooth_3_number, fd0::tooth_3_surfaces},
          std::pair{fd0::tooth_4_number, fd0::tooth_4_surfaces}}) {
        claim.field(tooth_field, tooth);
        claim.field(surfaces_field, surfaces);
        TOO_2400(x12, tooth.view(), surfaces.view());
    }
}

}  // namespace lineloops
