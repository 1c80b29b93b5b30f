// Assembling the procedure composite.
#include "segments/procedure_composite.h"

namespace segments {

// Appends the components of a procedure to the element under construction, counting the modifiers
// written to decide where, and whether, the description follows.
void append_procedure_composite(x12out::SegmentBuffer& seg, const ProcedureComposite& composite,
                                DescriptionPlacement placement) {
    seg.raw(composite.qualifier);
    seg.component_separator();
    seg.raw(composite.code);
    size_t modifiers = 0;
    for (std::string_view modifier : composite.modifiers) {
        // Modifiers behind a gap are not written: "A", "", "B" gives only "A".
        if (modifier.empty()) break;
        seg.component_separator();
        seg.raw(modifier);
        ++modifiers;
    }
    std::string_view description = composite.description.substr(0, 80);
    if (placement == DescriptionPlacement::kAfterFourModifiers) {
        if (modifiers < composite.modifiers.size()) return;
    } else {
        if (description.empty()) return;
        // One separator for each missing modifier, and the one below makes the description the
        // seventh component: with ":" as separator, two modifiers give q:c:m1:m2:::text.
        for (; modifiers < composite.modifiers.size(); ++modifiers) seg.component_separator();
    }
    seg.component_separator();
    seg.raw(description);
}

}  // namespace segments
