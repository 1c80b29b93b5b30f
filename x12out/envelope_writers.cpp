// The envelope segments. Widths written "exactly n" pad with spaces and cut to n.
#include "x12out/envelope_writers.h"

#include <cstdio>
#include <cstring>

#include "emc/text_helpers.h"

namespace x12out {

namespace {

constexpr unsigned kMinuteOfDayBoundary = 1000;
constexpr unsigned long kGroupSequenceWrap = 999;

}  // namespace

void generated_interchange_control_number(const std::tm& time, unsigned long counter, char (&out)[10]) {
    unsigned minute_of_day = static_cast<unsigned>(time.tm_hour * 60 + time.tm_min) % 1440;
    unsigned day = static_cast<unsigned>(time.tm_yday) % 366 + (minute_of_day >= kMinuteOfDayBoundary ? 500 : 0);
    unsigned serial = static_cast<unsigned>(counter % 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%03u%03u%03u", day % 1000, minute_of_day % 1000, serial);
    std::memcpy(out, text, 10);
}

void ISA_0000(ConverterContext& ctx, std::string_view sender_qualifier, std::string_view receiver_qualifier) {
    ConverterContext::trace_label("ISA_0000");
    EnvelopeCounters& envelope = ctx.envelope;
    std::tm now = ctx.clock.now();
    std::strftime(envelope.date_ccyymmdd, sizeof envelope.date_ccyymmdd, "%Y%m%d", &now);
    std::strftime(envelope.date_yymmdd, sizeof envelope.date_yymmdd, "%y%m%d", &now);
    std::strftime(envelope.time_hhmm, sizeof envelope.time_hhmm, "%H%M", &now);

    emc::FieldValue authorization, security, sender, receiver, value;
    ctx.field(emc::AA0, 0, 51, authorization);
    ctx.field(emc::AA0, 0, 52, security);
    ctx.field(emc::AA0, 0, 53, sender);
    if (sender.empty()) ctx.field(emc::AA0, 0, 2, sender);
    ctx.field(emc::AA0, 0, 49, receiver);
    if (receiver.empty()) ctx.field(emc::AA0, 0, 39, receiver);
    if (receiver.empty()) ctx.field(emc::AA0, 0, 17, receiver);

    ctx.field(emc::AA0, 0, 55, value);
    if (value.size() == 9) {
        envelope.interchange_control_number = value.view();
    } else {
        char generated[10];
        generated_interchange_control_number(now, envelope.interchange_counter, generated);
        envelope.interchange_control_number = generated;
    }

    SegmentBuffer& seg = ctx.segment;
    seg.begin("ISA");
    seg.element(authorization.empty() ? "00" : "03");
    seg.elementf("%-10.10s", authorization.c_str());
    seg.element(security.empty() ? "00" : "01");
    seg.elementf("%-10.10s", security.c_str());
    seg.elementf("%-2.2s", std::string(sender_qualifier).c_str());
    seg.elementf("%-15.15s", sender.c_str());
    seg.elementf("%-2.2s", std::string(receiver_qualifier).c_str());
    seg.elementf("%-15.15s", receiver.c_str());
    seg.element(envelope.date_yymmdd);
    seg.element(envelope.time_hhmm);
    if (ctx.mode.mode_4010) {
        seg.element("U");
    } else {
        seg.element(std::string_view(&ctx.delimiters.repetition, 1));
    }
    seg.element(ctx.mode.guide_identifier.view().substr(0, 5));
    seg.element(envelope.interchange_control_number.view());
    ctx.field(emc::AA0, 0, 54, value);
    seg.element(value.at(0) == '1' ? "1" : "0");
    ctx.field(emc::AA0, 0, 21, value);
    seg.element(value.at(0) == 'P' ? "P" : "T");
    seg.raw(std::string_view(&ctx.delimiters.component, 1));
    ctx.emit(0, 0);

    ++envelope.interchange_counter;
    envelope.groups_in_interchange = 0;
}

void next_group_control_number(EnvelopeCounters& envelope, std::string_view bht_reference) {
    // The reference as BHT03 carries it: at most six characters, leading digits only.
    std::string_view reference = bht_reference.substr(0, bht_reference.size() < 6 ? bht_reference.size() : 6);
    unsigned long value = 0;
    size_t digits = 0;
    while (digits < reference.size() && reference[digits] >= '0' && reference[digits] <= '9') {
        value = value * 10 + static_cast<unsigned long>(reference[digits] - '0');
        ++digits;
    }
    char text[48];
    if (digits > 0 && value != 0) {
        if (reference != envelope.previous_bht_reference.view()) {
            envelope.group_sequence = 1;
            envelope.previous_bht_reference = reference;
        } else {
            envelope.group_sequence = envelope.group_sequence % kGroupSequenceWrap + 1;
        }
        std::snprintf(text, sizeof text, "%lu%03lu", value, envelope.group_sequence);
    } else {
        std::snprintf(text, sizeof text, "%lu", envelope.group_sequence);
    }
    envelope.group_control_number = text;
}

void GS_0000(ConverterContext& ctx) {
    ConverterContext::trace_label("GS_0000");
    EnvelopeCounters& envelope = ctx.envelope;
    ++envelope.groups_in_interchange;
    emc::FieldValue sender, receiver, reference;
    ctx.field(emc::BA0, 0, 33, sender);
    if (sender.empty()) ctx.field(emc::AA0, 0, 2, sender);
    ctx.field(emc::BA0, 0, 48, receiver);
    if (receiver.empty()) ctx.field(emc::AA0, 0, 17, receiver);
    ctx.field(emc::AA0, 0, 38, reference);
    next_group_control_number(envelope, reference.view());

    SegmentBuffer& seg = ctx.segment;
    seg.begin("GS");
    seg.element("HC");
    seg.elementf("%-2.15s", sender.c_str());
    seg.element(receiver.view(), 15);
    seg.element(envelope.date_ccyymmdd);
    seg.element(envelope.time_hhmm);
    seg.element(envelope.group_control_number.view());
    seg.element("X");
    char guide[32];
    std::snprintf(guide, sizeof guide, "%s%s", ctx.mode.guide_identifier.c_str(), ctx.mode.addenda_code.c_str());
    seg.element(guide, 12);
    ctx.emit(0, 0);
    envelope.sets_in_group = 0;
}

void ST_0000(ConverterContext& ctx) {
    ConverterContext::trace_label("ST_0000");
    EnvelopeCounters& envelope = ctx.envelope;
    ++envelope.transaction_control_number;
    ++envelope.sets_in_group;
    ctx.segment_count = 1;
    SegmentBuffer& seg = ctx.segment;
    seg.begin("ST");
    seg.element("837");
    seg.elementf("%09lu", envelope.transaction_control_number);
    if (!ctx.mode.mode_4010) {
        seg.elementf("%s%s", ctx.mode.guide_identifier.c_str(), ctx.mode.addenda_code.c_str());
    }
    ctx.emit(0, 0);
    ctx.hl_counter = 0;
}

void BHT_0000(ConverterContext& ctx) {
    ConverterContext::trace_label("BHT_0000");
    emc::FieldValue reference, date, time;
    ctx.field(emc::AA0, 0, 38, reference);
    ctx.field(emc::AA0, 0, 15, date);
    ctx.field(emc::AA0, 0, 16, time);
    SegmentBuffer& seg = ctx.segment;
    seg.begin("BHT");
    seg.element("0019");
    seg.element("00");
    seg.elementf("%-2.6s", reference.c_str());
    seg.element(date.view());
    seg.element(time.view());
    seg.element("CH");
    ctx.emit(1, 0);
}

void REF_0000(ConverterContext& ctx) {
    ConverterContext::trace_label("REF_0000");
    char joined[64];
    std::snprintf(joined, sizeof joined, "%s%s%s", ctx.mode.guide_identifier.c_str(), ctx.mode.test_marker.c_str(),
                  ctx.mode.addenda_code.c_str());
    SegmentBuffer& seg = ctx.segment;
    seg.begin("REF");
    seg.element("87");
    seg.element_cut(joined, 30);
    ctx.emit(1, 0);
}

void SE_0000(ConverterContext& ctx) {
    ConverterContext::trace_label("SE_0000");
    ++ctx.segment_count;
    SegmentBuffer& seg = ctx.segment;
    seg.begin("SE");
    seg.elementf("%lu", ctx.segment_count);
    seg.elementf("%09lu", ctx.envelope.transaction_control_number);
    ctx.emit(0, 0);
}

void GE_0000(ConverterContext& ctx) {
    ConverterContext::trace_label("GE_0000");
    SegmentBuffer& seg = ctx.segment;
    seg.begin("GE");
    seg.elementf("%lu", ctx.envelope.sets_in_group);
    seg.element(ctx.envelope.group_control_number.view());
    ctx.emit(0, 0);
}

void IEA_0000(ConverterContext& ctx) {
    ConverterContext::trace_label("IEA_0000");
    SegmentBuffer& seg = ctx.segment;
    seg.begin("IEA");
    seg.elementf("%lu", ctx.envelope.groups_in_interchange);
    seg.element(ctx.envelope.interchange_control_number.view());
    ctx.emit(0, 0);
}

}  // namespace x12out
