// CLM: the claim's identification, charge, place of service and indicators.
#include "claimloops/claim_information.h"

#include "claimloops/field_tests.h"
#include "emc/field_value.h"
#include "x12out/code_lists.h"

namespace claimloops {

using x12out::ConverterContext;

namespace {

// CLM05: place of service, facility code qualifier ("B" under 5010), frequency code.
void append_facility_composite(ConverterContext& ctx) {
    emc::FieldValue place, frequency;
    ctx.field(emc::FA0, emc::ClaimTable::kFirst, 7, place);
    ctx.claim_state.place_of_service = place.view().substr(0, 2);
    ctx.field(emc::CA0, 0, 31, frequency);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.raw(place.view().substr(0, 2));
    seg.component_separator();
    if (!ctx.mode.mode_4010) seg.raw("B");
    seg.component_separator();
    seg.raw(is_blank(frequency.view()) ? std::string_view("1") : frequency.view());
    seg.element_separator();
}

// CLM11: up to three related-cause codes, then state and country of an accident; empty
// when no cause code is present.
void append_related_causes(ConverterContext& ctx) {
    emc::FieldValue accident, employment, other_accident, state, country;
    ctx.field(emc::EA0, 0, 5, accident);
    ctx.field(emc::EA0, 0, 4, employment);
    ctx.field(emc::EA0, 0, 9, other_accident);
    ctx.field(emc::EA0, 0, 10, state);
    ctx.field(emc::EA0, 0, 79, country);
    std::string_view codes[3];
    int count = 0;
    if (accident.at(0) == 'A') codes[count++] = "AA";
    else if (accident.at(0) == 'O') codes[count++] = "OA";
    if (employment.at(0) == 'Y') codes[count++] = "EM";
    if (other_accident.at(0) == 'Y' && !ctx.mode.dental && ctx.mode.mode_4010) codes[count++] = "AP";

    x12out::SegmentBuffer& seg = ctx.segment;
    if (count > 0) {
        bool place = !state.empty() || !country.empty();
        seg.raw(codes[0]);
        if (count > 1 || place) {
            seg.component_separator();
            seg.raw(codes[1]);
        }
        if (count > 2 || place) {
            seg.component_separator();
            seg.raw(codes[2]);
        }
        if (place) {
            seg.component_separator();
            seg.raw(state.view());
        }
        if (!country.empty()) {
            seg.component_separator();
            seg.raw(country.view());
        }
    }
    seg.element_separator();
}

}  // namespace

std::string_view special_program_codes(const x12out::ModeFlags& mode) {
    if (mode.dental) return "|01|02|03|05|";
    return mode.mode_4010 ? "|01|02|03|05|07|08|09|" : "|02|03|05|09|";
}

void CLM_2300(ConverterContext& ctx) {
    ConverterContext::trace_label("CLM_2300");
    for (size_t record = 2; record < ctx.provider_identities.size(); ++record) ctx.provider_identities[record].clear();
    const x12out::ModeFlags& mode = ctx.mode;
    emc::FieldValue value;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("CLM");

    ctx.field(emc::CA0, 0, 41, value);
    if (is_blank(value.view())) ctx.field(emc::CA0, 0, 3, value);
    seg.element(value.view(), 38);

    ctx.field(emc::XA0, 0, 24, value);
    if (is_blank(value.view())) ctx.field(emc::XA0, 0, 12, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    seg.empty_element();
    seg.empty_element();

    append_facility_composite(ctx);

    ctx.field(emc::EA0, 0, 37, value);
    seg.element(value.at(0) == 'Y' || value.at(0) == 'X' ? "Y" : "N");

    ctx.field(emc::EA0, 0, 36, value);
    bool assignment_to_c = value.at(0) == 'N' || (!mode.mode_4010 && value.at(0) == 'P');
    seg.element(assignment_to_c ? std::string_view("C") : value.view());

    ctx.field(emc::DA0, 0, 15, value);
    seg.element(value.view());

    ctx.field(emc::EA0, 0, 13, value);
    if (is_blank(value.slice(0, 1))) {
        seg.element(mode.mode_4010 ? "N" : "Y");
    } else {
        seg.element(value.slice(0, 1));
    }

    ctx.field(emc::DA0, 0, 16, value);
    std::string_view signature_source = value.slice(0, 1);
    if (mode.dental || (!mode.mode_4010 && signature_source != "P")) signature_source = {};
    seg.element(signature_source);

    append_related_causes(ctx);

    // A special program code the guide does not know goes to REF "P4" instead.
    ctx.field(emc::EA0, 0, 43, value);
    ctx.claim_state.special_program_flag = false;
    if (x12out::list_has_code(special_program_codes(mode), value.view())) {
        seg.element(value.view());
    } else {
        seg.empty_element();
        ctx.claim_state.special_program_flag = !is_blank(value.view());
    }

    for (int element = 13; element <= 18; ++element) seg.empty_element();
    if (mode.dental) {
        ctx.field(emc::EA0, 0, 62, value);
        seg.element(value.view());
    } else {
        seg.empty_element();
    }
    ctx.field(emc::EA0, 0, 63, value);
    seg.element(value.view());
    ctx.emit(1, 0);
}

}  // namespace claimloops
