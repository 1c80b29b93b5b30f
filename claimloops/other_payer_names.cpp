// Loops 2330A, 2330B and 2330C of one other payer: the other subscriber's name, address
// and references, the other payer's name, address, paid date and references, and the
// 4010 patient identifier at that payer.
#include "claimloops/address_segments.h"
#include "claimloops/claim_dates.h"
#include "claimloops/field_tests.h"
#include "claimloops/name_elements.h"
#include "claimloops/other_payers.h"
#include "claimloops/payer_name.h"
#include "claimloops/reference_writers.h"
#include "claimloops/subscriber_name.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

namespace {

// The first row of the payer's table with the qualifier, written as written_qualifier.
bool write_first_payer_reference(ConverterContext& ctx, std::string_view qualifier,
                                 std::string_view written_qualifier, const char* trace_label) {
    const x12out::SecondaryIdTable& ids = ctx.adjudication.other_payer_ids;
    int row = ids.find(qualifier, {});
    if (row < 0) return false;
    return REF_2300(ctx, written_qualifier, ids.row(row).identifier.view(), trace_label);
}

// Every row with the qualifier in table order while fewer than limit were written.
int write_payer_references(ConverterContext& ctx, std::string_view qualifier, int written, int limit) {
    const x12out::SecondaryIdTable& ids = ctx.adjudication.other_payer_ids;
    for (int row = ids.find(qualifier, {}); row >= 0 && written < limit; row = ids.find(qualifier, {}, row + 1)) {
        if (REF_2300(ctx, qualifier, ids.row(row).identifier.view(), "REF_2330B")) ++written;
    }
    return written;
}

}  // namespace

void NM1_2330A(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_2330A");
    const x12out::ModeFlags& mode = ctx.mode;
    emc::FieldValue relationship, last, first, middle, suffix, member;
    ctx.field(emc::DA0, 0, 17, relationship);
    ctx.field(emc::DA0, 0, 36, last);
    ctx.field(emc::DA0, 0, 37, first);
    ctx.field(emc::DA0, 0, 38, middle);
    ctx.field(emc::DA0, 0, 39, suffix);
    ctx.field(emc::DA0, 0, 44, member);
    const bool person = subscriber_is_person(mode, relationship.view(), first.view(), middle.view(), suffix.view());
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("IL");
    seg.element(person ? "1" : "2");
    append_person_name_elements(seg, mode, last.view(), first.view(), middle.view(), suffix.view());
    // NM108 and NM109 go together: no qualifier without an identifier.
    seg.element(is_blank(member.view()) ? "" : "MI");
    seg.element(member.view(), 80);
    ctx.emit(1, 0);
}

void N3_2330A(ConverterContext& ctx) {
    emc::FieldValue line1, line2;
    ctx.field(emc::DA2, 0, 21, line1);
    if (is_blank(line1.view())) return;
    ConverterContext::trace_label("N3_2330A");
    ctx.field(emc::DA2, 0, 22, line2);
    append_n3(ctx.segment, line1.view(), line2.view());
    ctx.emit(1, 4);
}

void N4_2330A(ConverterContext& ctx) {
    emc::FieldValue city, state, zip, country;
    ctx.field(emc::DA2, 0, 23, city);
    if (is_blank(city.view())) return;
    ConverterContext::trace_label("N4_2330A");
    ctx.field(emc::DA2, 0, 7, state);
    ctx.field(emc::DA2, 0, 8, zip);
    ctx.field(emc::DA2, 0, 20, country);
    append_n4(ctx.segment, city.view(), state.view(), zip.view(), country.view());
    ctx.emit(1, 4);
}

void REF_2330A(ConverterContext& ctx) {
    if (ctx.mode.mode_4010) {
        write_first_payer_reference(ctx, "SY", "SY", "REF_2330A");
        write_first_payer_reference(ctx, "23", "23", "REF_2330A");
        write_first_payer_reference(ctx, "IG", "IG", "REF_2330A");
    } else {
        write_first_payer_reference(ctx, "SY", "SY", "REF_2330A");
    }
}

void NM1_2330B(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_2330B");
    write_payer_nm1(ctx);
}

void N3_2330B(ConverterContext& ctx) {
    if (ctx.mode.mode_4010) return;
    emc::FieldValue line1, line2;
    ctx.field(emc::DA1, 0, 40, line1);
    if (is_blank(line1.view())) return;
    ConverterContext::trace_label("N3_2330B");
    ctx.field(emc::DA1, 0, 41, line2);
    append_n3(ctx.segment, line1.view(), line2.view());
    ctx.emit(1, 4);
}

void N4_2330B(ConverterContext& ctx) {
    if (ctx.mode.mode_4010) return;
    emc::FieldValue city, state, zip;
    ctx.field(emc::DA1, 0, 42, city);
    if (is_blank(city.view())) return;
    ConverterContext::trace_label("N4_2330B");
    ctx.field(emc::DA1, 0, 7, state);
    ctx.field(emc::DA1, 0, 8, zip);
    append_n4(ctx.segment, city.view(), state.view(), zip.view(), {});
    ctx.emit(1, 4);
}

void DTP_2330B(ConverterContext& ctx) {
    emc::FieldValue paid_date;
    ctx.field(emc::DC0, 0, 9, paid_date);
    DTP_2300(ctx, "573", "D8", paid_date.view());
}

void REF_2330B(ConverterContext& ctx) {
    const x12out::ModeFlags& mode = ctx.mode;
    static constexpr std::string_view kPayerQualifiers[] = {"D8", "F8", "2U", "FY", "NF", "TJ", "EI"};
    int written = 0;
    for (std::string_view qualifier : kPayerQualifiers) {
        if (written >= 2) break;
        std::string_view written_qualifier = qualifier;
        if (qualifier == "EI" && mode.mode_4010) written_qualifier = "TJ";
        if (qualifier == "TJ" && !mode.mode_4010) written_qualifier = "EI";
        if (write_first_payer_reference(ctx, qualifier, written_qualifier, "REF_2330B")) ++written;
    }
    written = write_payer_references(ctx, "9F", 0, 2);
    write_payer_references(ctx, "G1", written, 2);
    write_first_payer_reference(ctx, "T4", "T4", "REF_2330B");
    if (mode.dental && !mode.mode_4010) write_first_payer_reference(ctx, "G3", "G3", "REF_2330B");
}

void NM1_2330C(ConverterContext& ctx) {
    if (!ctx.mode.mode_4010) return;
    emc::FieldValue identifier;
    ctx.field(emc::DA0, 0, 34, identifier);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("QC");
    seg.element("1");
    for (int element = 3; element <= 7; ++element) seg.empty_element();
    seg.element("MI");
    seg.element(identifier.view(), 80);
    ctx.emit(1, 17);
}

void write_other_payer_loops(ConverterContext& ctx) {
    SBR_2320(ctx);
    CAS_2320(ctx);
    AMT_2320(ctx);
    DMG_2320(ctx);
    OI_2320(ctx);
    MOA_2320(ctx);
    ctx.adjudication.other_payer_ids.build_claim_level(ctx.claim);
    NM1_2330A(ctx);
    N3_2330A(ctx);
    N4_2330A(ctx);
    REF_2330A(ctx);
    NM1_2330B(ctx);
    N3_2330B(ctx);
    N4_2330B(ctx);
    DTP_2330B(ctx);
    REF_2330B(ctx);
    NM1_2330C(ctx);
}

}  // namespace claimloops
