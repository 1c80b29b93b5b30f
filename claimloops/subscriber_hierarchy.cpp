// HL, SBR and PAT of the subscriber level.
#include "claimloops/subscriber_hierarchy.h"

#include "claimloops/field_tests.h"
#include "claimloops/patient_weight.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

namespace {

// Moves the DA0 cursor to the claim's primary payer record.
void choose_primary_payer(ConverterContext& ctx) {
    emc::FieldValue responsibility;
    ctx.field(emc::DA0, emc::ClaimTable::kFirst, 4, responsibility);
    for (int tried = 1; tried < 3 && responsibility.at(0) != 'P'; ++tried) {
        ctx.field(emc::DA0, emc::ClaimTable::kNext, 4, responsibility);
    }
    if (responsibility.at(0) != 'P') ctx.claim.move_cursor(emc::DA0, emc::ClaimTable::kFirst);
}

// SBR01 from the second character of the payer sequence code.
std::string_view payer_responsibility_code(std::string_view sequence) {
    switch (sequence.size() > 1 ? sequence[1] : '\0') {
    case '1': case 'A': return "P";
    case '2': case 'B': return "S";
    case '3': case 'C': return "T";
    default: return sequence;
    }
}

// Writes a text with each "~" and "|" as a blank, at most max_width characters.
void element_without_delimiter_marks(x12out::SegmentBuffer& seg, std::string_view text, size_t max_width) {
    text = text.substr(0, max_width);
    char cleaned[emc::kRowWidth];
    size_t size = 0;
    for (char c : text) cleaned[size++] = (c == '~' || c == '|') ? ' ' : c;
    seg.element(std::string_view(cleaned, size));
}

}  // namespace

void HL_2000B(ConverterContext& ctx) {
    ConverterContext::trace_label("HL_2000B");
    ++ctx.hl_counter;
    ctx.hl.subscriber = ctx.hl_counter;
    ctx.hl.patient = 0;

    x12out::SubscriberState& subscriber = ctx.claim_state.subscriber;
    emc::FieldValue value;
    ctx.field(emc::DA0, emc::ClaimTable::kFirst, 1, value);
    ctx.field(emc::DA0, emc::ClaimTable::kNext, 1, value);
    subscriber.second_payer_present = value.at(0) == 'D';

    choose_primary_payer(ctx);
    ctx.field(emc::DA0, 0, 17, value);
    subscriber.relationship_code = value.view();
    subscriber.patient_is_subscriber = begins_with(value.view(), "18");

    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("HL");
    seg.elementf("%d", ctx.hl.subscriber);
    seg.elementf("%d", ctx.hl.billing_provider);
    seg.element("22");
    seg.element(subscriber.patient_is_subscriber ? "0" : "1");
    ctx.emit(1, 0);
}

void SBR_2000B(ConverterContext& ctx) {
    ConverterContext::trace_label("SBR_2000B");
    const bool dental_4010 = ctx.mode.dental && ctx.mode.mode_4010;
    const x12out::SubscriberState& subscriber = ctx.claim_state.subscriber;
    emc::FieldValue value, group_number;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("SBR");
    ctx.field(emc::DA0, 0, 2, value);
    seg.element(payer_responsibility_code(value.view()));
    seg.element(subscriber.patient_is_subscriber ? "18" : "");
    ctx.field(emc::DA0, 0, 41, group_number);
    seg.element(group_number.view(), 30);
    ctx.field(emc::DA0, 0, 43, value);
    if (is_blank(value.view())) {
        if (group_number.empty()) {
            ctx.field(emc::DA0, 0, 42, value);
        } else {
            value.clear();
        }
    }
    element_without_delimiter_marks(seg, value.view(), 60);
    if (dental_4010) {
        seg.empty_element();
        ctx.field(emc::CA0, 0, 22, value);
        bool coordinated = subscriber.second_payer_present || value.at(0) == '1' || value.at(0) == '2';
        seg.element(coordinated ? "1" : "6");
    } else {
        ctx.field(emc::DA0, 0, 6, value);
        seg.element(value.view());
        seg.empty_element();
    }
    seg.empty_element();
    seg.empty_element();
    ctx.field(emc::DA0, 0, 35, value);
    seg.element(value.view());
    ctx.emit(1, 0);
}

void PAT_2000B(ConverterContext& ctx) {
    ConverterContext::trace_label("PAT_2000B");
    if (!ctx.claim_state.subscriber.patient_is_subscriber || ctx.mode.dental) return;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("PAT");
    for (int element = 1; element <= 4; ++element) seg.empty_element();
    append_patient_condition_elements(ctx);
    // "PAT" and four separators are 7 characters; without any value nothing is left.
    ctx.emit(1, 6);
}

void write_subscriber_hierarchy(ConverterContext& ctx) {
    HL_2000B(ctx);
    SBR_2000B(ctx);
    PAT_2000B(ctx);
}

}  // namespace claimloops
