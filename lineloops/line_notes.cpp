// PWK, K3 and NTE of a service line, from the line's JA6 records of each kind, found
// through the claim table's index of the records under the line.
#include "emc/field_value.h"
#include "lineloops/service_line.h"
#include "professional/child_records.h"

namespace lineloops {

namespace {

// Calls write(row) for the line's JA6 records of the kind, in order, at most limit times;
// a record counts whether or not its segment was written.
template <typename Write>
void for_each_line_note(professional::ClaimState& claim, std::string_view kind, int limit, Write write) {
    emc::FieldValue value;
    int visited = 0;
    professional::for_each_child(claim.records, claim.records.cursor(emc::FA0), emc::JA6, [&](int row) {
        if (visited >= limit) return false;
        claim.field(emc::fields::ja6::segment_kind, row, value);
        if (value.view() != kind) return true;
        ++visited;
        write(row);
        return true;
    });
}

}  // namespace

void PWK_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PWK_2400");
    if (x12.guide.is_dental()) return;
    emc::FieldValue value, control_number;
    for_each_line_note(claim, "PWK", x12.guide.is_4010() ? 1 : 11, [&](int row) {
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("PWK");
        claim.field(emc::fields::ja6::report_type, row, value);
        seg.element(value.view(), 2);
        claim.field(emc::fields::ja6::transmission_code, row, value);
        seg.element(value.view(), 2);
        seg.empty_element();
        seg.empty_element();
        claim.field(emc::fields::ja6::text, row, control_number);
        if (!control_number.empty()) {
            claim.field(emc::fields::ja6::id_qualifier, row, value);
            seg.element(value.empty() ? std::string_view("AC") : value.view(), 2);
            seg.element(control_number.view(), 80);
        }
        // "PWK*" and a report type alone, or a transmission code alone, is too little.
        x12.emit(1, 7);
    });
}

void K3_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("K3_2400");
    if (x12.guide.is_4010() && x12.guide.is_dental()) return;
    emc::FieldValue text;
    for_each_line_note(claim, "K3", 10, [&](int row) {
        claim.field(emc::fields::ja6::text, row, text);
        x12.segment.begin("K3");
        x12.segment.element(text.view(), 80);
        // "K3" and its separator: any text of its own is written.
        x12.emit(1, 3);
    });
}

void NTE_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NTE_2400");
    if (x12.guide.is_dental() && !x12.guide.is_4010()) return;
    emc::FieldValue reference, text;
    for_each_line_note(claim, "NTE", x12.guide.is_dental() ? 10 : 1, [&](int row) {
        claim.field(emc::fields::ja6::note_reference, row, reference);
        claim.field(emc::fields::ja6::text, row, text);
        x12.segment.begin("NTE");
        x12.segment.element(reference.view(), 3);
        x12.segment.element(text.view(), 80);
        x12.emit(1, 7);
    });
}

}  // namespace lineloops
