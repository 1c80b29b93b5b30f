// Name, address, demographics, references and contact of the patient.
#include "claimloops/address_segments.h"
#include "claimloops/field_tests.h"
#include "claimloops/name_elements.h"
#include "claimloops/patient_loops.h"
#include "claimloops/reference_writers.h"
#include "claimloops/subscriber_contact.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

void NM1_2010CA(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_2010CA");
    if (patient_is_subscriber(ctx)) return;
    emc::FieldValue last, first, middle, suffix, identifier;
    ctx.field(emc::CA0, 0, 65, last);
    ctx.field(emc::CA0, 0, 66, first);
    ctx.field(emc::CA0, 0, 67, middle);
    ctx.field(emc::CA0, 0, 68, suffix);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("QC");
    seg.element("1");
    append_person_name_elements(seg, ctx.mode, last.view(), first.view(), middle.view(), suffix.view());
    if (ctx.mode.mode_4010) {
        ctx.field(emc::DA0, 0, 34, identifier);
        if (!is_blank(identifier.view())) {
            seg.element("MI");
            seg.element(identifier.view(), 80);
        }
    }
    ctx.emit(1, 0);
}

void N3_2010CA(ConverterContext& ctx) {
    ConverterContext::trace_label("N3_2010CA");
    if (patient_is_subscriber(ctx)) return;
    emc::FieldValue line1, line2;
    ctx.field(emc::CA0, 0, 69, line1);
    ctx.field(emc::CA0, 0, 70, line2);
    append_n3(ctx.segment, line1.view(), line2.view());
    ctx.emit(1, 4);
}

void N4_2010CA(ConverterContext& ctx) {
    ConverterContext::trace_label("N4_2010CA");
    if (patient_is_subscriber(ctx)) return;
    emc::FieldValue city, state, zip, country;
    ctx.field(emc::CA0, 0, 71, city);
    ctx.field(emc::CA0, 0, 14, state);
    ctx.field(emc::CA0, 0, 15, zip);
    ctx.field(emc::CA0, 0, 45, country);
    append_n4(ctx.segment, city.view(), state.view(), zip.view(), country.view());
    ctx.emit(1, 4);
}

void DMG_2010CA(ConverterContext& ctx) {
    ConverterContext::trace_label("DMG_2010CA");
    if (patient_is_subscriber(ctx)) return;
    emc::FieldValue birth_date, gender;
    ctx.field(emc::CA0, 0, 8, birth_date);
    ctx.field(emc::CA0, 0, 9, gender);
    const char gender_code[2] = {gender.at(0), '\0'};
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("DMG");
    seg.element("D8");
    seg.element(birth_date.view());
    seg.element(gender_code);
    ctx.emit(1, 0);
}

void REF_2010CA(ConverterContext& ctx) {
    if (patient_is_subscriber(ctx)) return;
    const x12out::ModeFlags& mode = ctx.mode;
    bool written = write_first_claim_reference(ctx, "Y4", "Y4", "REF_2010BA_CA_Y4");
    bool with_addenda = !mode.mode_4010 && !mode.base_5010;
    if (with_addenda && !(mode.dental && mode.a1_5010)) {
        x12out::ConverterContext::trace_label("REF_2010CA");
        if (ctx.claim_secondary_ids.find("1W", {}) >= 0) {
            written |= write_first_claim_reference(ctx, "1W", "1W", "REF_2010CA");
        } else {
            written |= write_first_claim_reference(ctx, "SYP", "SY", "REF_2010CA");
        }
    }
    if (written && !mode.mode_4010) PER_2010BA(ctx, ContactForm::kPatient);
}

void write_patient_name_loop(ConverterContext& ctx) {
    NM1_2010CA(ctx);
    N3_2010CA(ctx);
    N4_2010CA(ctx);
    DMG_2010CA(ctx);
    REF_2010CA(ctx);
}

}  // namespace claimloops
