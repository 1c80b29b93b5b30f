// The procedure composite of the service line and line adjudication segments (SV1, SV2,
// SVD): qualifier, procedure code, modifiers and description, as both converters write it.
#pragma once

#include <array>
#include <string_view>

#include "x12out/segment_buffer.h"

namespace segments {

struct ProcedureComposite {
    std::string_view qualifier;
    std::string_view code;
    std::array<std::string_view, 4> modifiers;  // the first empty one ends them
    std::string_view description;
};

// Where the description goes: as the seventh component, with empty components before it
// when there are fewer than four modifiers, and only when there is a description (SV1,
// SV2); or after a fourth modifier only, even when it is empty (SVD).
enum class DescriptionPlacement { kSeventhComponent, kAfterFourModifiers };

// Appends the qualifier, the component separator and the code, then each modifier after a
// component separator up to the first empty one, then the description (at most 80) where
// the placement puts it. The caller ends the element.
void append_procedure_composite(x12out::SegmentBuffer& seg, const ProcedureComposite& composite,
                                DescriptionPlacement placement);

}  // namespace segments
