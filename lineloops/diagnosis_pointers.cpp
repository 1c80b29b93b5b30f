// Diagnosis pointer composites of the service lines.
#include "lineloops/diagnosis_pointers.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"

namespace lineloops {

// Each separator goes in front of a later piece, so a list that stops early leaves none dangling:
// pieces "1 " and "2 " followed by a blank one give two components.
void append_diagnosis_pointers(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue pointers;
    claim.field(emc::fields::fa0::diagnosis_pointers, pointers);
    x12out::SegmentBuffer& seg = x12.segment;
    for (size_t piece = 0; piece < 4; ++piece) {
        std::string_view pointer = emc::trim_both_ends(pointers.slice(piece * 2, 2));
        if (pointer.empty()) break;
        if (piece > 0) seg.component_separator();
        seg.raw(pointer);
    }
    // Closes the element even when no pointer was written, so the elements that follow keep their
    // positions.
    seg.element_separator();
}

}  // namespace lineloops
