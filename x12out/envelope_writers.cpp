// The envelope segments. Widths written "exactly n" pad with spaces and cut to n.
#include "x12out/envelope_writers.h"

#include <cstdio>
#include <cstring>

#include "emc/text_helpers.h"
#include "x12out/date_values.h"

namespace x12out {

namespace {

constexpr unsigned kMinuteOfDayBoundary = 1000;
constexpr unsigned long kGroupSequenceWrap = 999;

// At most max characters of the value, padded with spaces to width: printf's "%-W.Ms".
void padded_element(SegmentBuffer& seg, std::string_view value, int width, size_t max) {
    seg.elementf("%-*.*s", width, static_cast<int>(value.size() < max ? value.size() : max), value.data());
}

bool is_nine_digits(std::string_view text) {
    if (text.size() != 9) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

void generated_interchange_control_number(const std::tm& time, unsigned long counter, char (&out)[10]) {
    unsigned minute_of_day = static_cast<unsigned>(time.tm_hour * 60 + time.tm_min) % 1440;
    unsigned day = static_cast<unsigned>(time.tm_yday) % 366 + (minute_of_day >= kMinuteOfDayBoundary ? 500 : 0);
    unsigned serial = static_cast<unsigned>(counter % 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%03u%03u%03u", day % 1000, minute_of_day % 1000, serial);
    std::memcpy(out, text, 10);
}

void ISA_0000(Output& x12, const InterchangeHeader& header) {
    Output::trace_label("ISA_0000");
    EnvelopeCounters& envelope = x12.envelope;
    std::tm now = x12.clock.now();
    std::strftime(envelope.date_ccyymmdd, sizeof envelope.date_ccyymmdd, "%Y%m%d", &now);
    std::strftime(envelope.date_yymmdd, sizeof envelope.date_yymmdd, "%y%m%d", &now);
    std::strftime(envelope.time_hhmm, sizeof envelope.time_hhmm, "%H%M", &now);

    if (is_nine_digits(header.control_number)) {
        envelope.interchange_control_number = header.control_number;
    } else {
        char generated[10];
        generated_interchange_control_number(now, envelope.interchange_counter, generated);
        envelope.interchange_control_number = generated;
    }

    SegmentBuffer& seg = x12.segment;
    seg.begin("ISA");
    seg.element(header.authorization.empty() ? "00" : "03");
    padded_element(seg, header.authorization, 10, 10);
    seg.element(header.security.empty() ? "00" : "01");
    padded_element(seg, header.security, 10, 10);
    padded_element(seg, header.sender_qualifier, 2, 2);
    padded_element(seg, header.sender, 15, 15);
    padded_element(seg, header.receiver_qualifier, 2, 2);
    padded_element(seg, header.receiver, 15, 15);
    seg.element(envelope.date_yymmdd);
    seg.element(envelope.time_hhmm);
    if (x12.guide.is_4010()) {
        seg.element("U");
    } else {
        seg.element(std::string_view(&x12.delimiters.repetition, 1));
    }
    seg.element(x12.guide.identifier().substr(0, 5));
    seg.element(envelope.interchange_control_number.view());
    seg.element(!header.acknowledgment.empty() && header.acknowledgment[0] == '1' ? "1" : "0");
    seg.element(!header.usage.empty() && header.usage[0] == 'P' ? "P" : "T");
    seg.raw(std::string_view(&x12.delimiters.component, 1));
    x12.emit(0, 0);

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
        // Without a usable reference the plain sequence numbers the groups, so that no two
        // groups of an interchange share a control number.
        envelope.group_sequence = envelope.group_sequence % kGroupSequenceWrap + 1;
        std::snprintf(text, sizeof text, "%lu", envelope.group_sequence);
    }
    envelope.group_control_number = text;
}

void GS_0000(Output& x12, const GroupHeader& header) {
    Output::trace_label("GS_0000");
    EnvelopeCounters& envelope = x12.envelope;
    ++envelope.groups_in_interchange;
    next_group_control_number(envelope, header.bht_reference);

    SegmentBuffer& seg = x12.segment;
    seg.begin("GS");
    seg.element("HC");
    seg.element(header.sender, 15);
    seg.element(header.receiver, 15);
    seg.element(envelope.date_ccyymmdd);
    seg.element(envelope.time_hhmm);
    seg.element(envelope.group_control_number.view());
    seg.element("X");
    seg.element(x12.guide.version_code().view());
    x12.emit(0, 0);
    envelope.sets_in_group = 0;
}

void ST_0000(Output& x12) {
    Output::trace_label("ST_0000");
    EnvelopeCounters& envelope = x12.envelope;
    ++envelope.transaction_control_number;
    ++envelope.sets_in_group;
    x12.segment_count = 1;
    SegmentBuffer& seg = x12.segment;
    seg.begin("ST");
    seg.element("837");
    seg.elementf("%09lu", envelope.transaction_control_number);
    if (!x12.guide.is_4010()) seg.element(x12.guide.version_code().view());
    x12.emit(0, 0);
    x12.hl_counter = 0;
}

void BHT_0000(Output& x12, const TransactionHeader& header) {
    Output::trace_label("BHT_0000");
    SegmentBuffer& seg = x12.segment;
    seg.begin("BHT");
    seg.element("0019");
    seg.element("00");
    if (emc::trim_both_ends(header.reference).empty()) {
        // A transaction set always has a reference: without the file's own, its control number.
        seg.elementf("%09lu", x12.envelope.transaction_control_number);
    } else {
        padded_element(seg, header.reference, 2, 6);
    }
    // The file's creation date and time, each when it is a real date or time of day, else
    // the interchange's: both elements are required.
    seg.element(is_calendar_date(header.date) ? header.date : x12.envelope.date_ccyymmdd);
    seg.element(is_time_of_day(header.time) ? header.time : x12.envelope.time_hhmm);
    seg.element("CH");
    x12.emit(1, 0);
}

void REF_0000(Output& x12) {
    Output::trace_label("REF_0000");
    char joined[64];
    const Guide& guide = x12.guide;
    std::snprintf(joined, sizeof joined, "%.*s%.*s%.*s", static_cast<int>(guide.identifier().size()),
                  guide.identifier().data(), static_cast<int>(guide.test_marker().size()), guide.test_marker().data(),
                  static_cast<int>(guide.addenda_code().size()), guide.addenda_code().data());
    SegmentBuffer& seg = x12.segment;
    seg.begin("REF");
    seg.element("87");
    seg.element_cut(joined, 30);
    x12.emit(1, 0);
}

void SE_0000(Output& x12) {
    Output::trace_label("SE_0000");
    ++x12.segment_count;
    SegmentBuffer& seg = x12.segment;
    seg.begin("SE");
    seg.elementf("%lu", x12.segment_count);
    seg.elementf("%09lu", x12.envelope.transaction_control_number);
    x12.emit(0, 0);
}

void GE_0000(Output& x12) {
    Output::trace_label("GE_0000");
    SegmentBuffer& seg = x12.segment;
    seg.begin("GE");
    seg.elementf("%lu", x12.envelope.sets_in_group);
    seg.element(x12.envelope.group_control_number.view());
    x12.emit(0, 0);
}

void IEA_0000(Output& x12) {
    Output::trace_label("IEA_0000");
    SegmentBuffer& seg = x12.segment;
    seg.begin("IEA");
    seg.elementf("%lu", x12.envelope.groups_in_interchange);
    seg.element(x12.envelope.interchange_control_number.view());
    x12.emit(0, 0);
}

}  // namespace x12out
