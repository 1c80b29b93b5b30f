// K3 file information and NTE claim notes of loop 2300.
#include "claimloops/claim_information.h"
#include "emc/field_value.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

// Calls visit(row) for each EA6 record whose segment kind (field 4) is kind, in order,
// until visit returns false.
template <typename Visit>
void for_each_generic_segment(professional::ClaimState& claim, std::string_view kind, Visit visit) {
    emc::FieldValue value;
    for (int row = claim.records.move_cursor(emc::EA6, emc::ClaimTable::kFirst); row != 0;
         row = claim.records.move_cursor(emc::EA6, emc::ClaimTable::kNext)) {
        claim.field(emc::fields::ea6::segment_kind, row, value);
        if (value.view() == kind && !visit(row)) return;
    }
}

}  // namespace

void K3_2300(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_dental() && x12.guide.is_4010()) return;
    emc::FieldValue text;
    x12out::SegmentBuffer& seg = x12.segment;
    for (int k = 0; k < 5; ++k) {
        x12out::Output::trace_label("K3_2300");
        claim.field(emc::fields::eak::file_information_1.shifted(k), emc::ClaimTable::kFirst, text);
        seg.begin("K3");
        seg.element(text.view());
        x12.emit(1, 3);
    }
    for_each_generic_segment(claim, "K3", [&](int row) {
        x12out::Output::trace_label("K3_2300");
        claim.field(emc::fields::ea6::text, row, text);
        seg.begin("K3");
        seg.element(text.view(), 80);
        x12.emit(1, 3);
        return true;
    });
}

void NTE_2300(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    const int limit = mode.is_4010() ? 20 : 5;
    int written = 0;
    x12out::SegmentBuffer& seg = x12.segment;

    emc::FieldValue note, qualifier;
    claim.field(emc::fields::eah::note_text, emc::ClaimTable::kFirst, note);
    if (!segments::is_blank(note.view())) {
        claim.field(emc::fields::eah::note_reference, qualifier);
        std::string_view reference = segments::is_blank(qualifier.view()) ? std::string_view("ADD") : qualifier.view();
        std::string_view text = note.view();
        if (!mode.is_dental())
            text = text.substr(0, 80);
        else if (!mode.is_4010())
            text = text.substr(0, 400);
        constexpr size_t kPiece = 80;
        for (size_t start = 0; start < text.size() && written < limit; start += kPiece) {
            std::string_view piece = emc::trim_both_ends(text.substr(start, kPiece));
            // A piece of nothing but blanks would give an NTE without its text.
            if (piece.empty()) continue;
            x12out::Output::trace_label("NTE_2300");
            seg.begin("NTE");
            seg.element(reference);
            seg.element(piece);
            written += x12.emit(1, 0);
        }
    }

    emc::FieldValue value;
    for_each_generic_segment(claim, "NTE", [&](int row) {
        if (written >= limit) return false;
        x12out::Output::trace_label("NTE_2300");
        seg.begin("NTE");
        claim.field(emc::fields::ea6::note_reference, row, value);
        seg.element(value.view(), 3);
        claim.field(emc::fields::ea6::text, row, value);
        seg.element(value.view(), 80);
        written += x12.emit(1, 8);
        return true;
    });
}

}  // namespace claimloops
