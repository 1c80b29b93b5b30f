// Submitter name, submitter contact and receiver name.
#include "claimloops/name_elements.h"
#include "claimloops/submitter_receiver.h"

#include "claimloops/text_tests.h"
#include "emc/field_value.h"

namespace claimloops {

namespace {

using emc::ClaimTable;
using x12out::ConverterContext;

// PER02 of a submitter contact: the contact name (AA0 field 13), at most 60 characters
// and "UNKNOWN" when blank under 4010; unchanged under 5010, or empty for the second PER.
void append_contact_name(ConverterContext& ctx, bool first_contact) {
    if (!ctx.mode.mode_4010 && !first_contact) {
        ctx.segment.empty_element();
        return;
    }
    emc::FieldValue name;
    ctx.field(emc::AA0, 0, 13, name);
    if (!ctx.mode.mode_4010) {
        ctx.segment.element(name.view());
    } else if (is_blank(name.view())) {
        ctx.segment.element("UNKNOWN");
    } else {
        ctx.segment.element(name.view(), 60);
    }
}

// The number pairs of the current AA1 record, packed: a pair without number is skipped.
void append_number_pairs(ConverterContext& ctx) {
    static constexpr int kPairs[3][2] = {{3, 4}, {5, 6}, {7, 8}};
    size_t width = ctx.mode.mode_4010 ? 80 : 256;
    emc::FieldValue number, qualifier;
    for (const auto& pair : kPairs) {
        ctx.field(emc::AA1, ClaimTable::kCurrent, pair[0], number);
        std::string_view cut = emc::cut_and_trim(number.view(), width);
        if (cut.empty()) continue;
        ctx.field(emc::AA1, ClaimTable::kCurrent, pair[1], qualifier);
        ctx.segment.element(qualifier.empty() ? std::string_view("ED") : qualifier.view());
        ctx.segment.element(cut);
    }
}

void write_contact(ConverterContext& ctx, bool first_contact) {
    ctx.segment.begin("PER");
    ctx.segment.element("IC");
    append_contact_name(ctx, first_contact);
    append_number_pairs(ctx);
    ctx.emit(1, 0);
}

bool current_aa1_has_number(ConverterContext& ctx) {
    emc::FieldValue number;
    for (int field : {3, 5, 7}) {
        ctx.field(emc::AA1, ClaimTable::kCurrent, field, number);
        if (!is_blank(number.view())) return true;
    }
    return false;
}

}  // namespace

void NM1_1000A(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_1000A");
    emc::FieldValue name, identifier;
    ctx.field(emc::AA0, 0, 57, name);
    ctx.field(emc::BA0, 0, 34, identifier);
    if (is_blank(identifier.view())) ctx.field(emc::AA0, 0, 2, identifier);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("41");
    seg.element("2");
    append_organisation_name_elements(seg, ctx.mode, name.view());
    seg.element("46");
    seg.element(identifier.view(), 80);
    ctx.emit(1, 0);
}

void PER_1000A(ConverterContext& ctx) {
    ConverterContext::trace_label("PER_1000A");
    ctx.claim.move_cursor(emc::AA1, ClaimTable::kFirst);
    write_contact(ctx, true);
    // A third or later AA1 record is never used.
    if (ctx.claim.move_cursor(emc::AA1, ClaimTable::kNext) == 0) return;
    if (!current_aa1_has_number(ctx)) return;
    write_contact(ctx, false);
}

void NM1_1000B(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_1000B");
    emc::FieldValue name, identifier;
    ctx.field(emc::AA0, 0, 34, name);
    ctx.field(emc::AA0, 0, 56, identifier);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("40");
    seg.element("2");
    append_organisation_name_elements(seg, ctx.mode, name.view());
    seg.element("46");
    seg.element(identifier.view(), 80);
    ctx.emit(1, 0);
}

void write_submitter_receiver_loops(ConverterContext& ctx) {
    NM1_1000A(ctx);
    PER_1000A(ctx);
    NM1_1000B(ctx);
}

}  // namespace claimloops
