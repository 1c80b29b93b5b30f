// The rendering provider identifiers a service line carries, in the order the rendering
// provider REF segments of the claim (2310B) and of the line (2420A) take them, and the
// qualifier test both apply to most of them.
#pragma once

#include <string_view>

#include "emc/bounded_text.h"
#include "emc/field_value.h"
#include "professional/claim_state.h"

namespace professional {

// Which pair of the line a rendering identifier comes from.
enum class RenderingIdentifierStep {
    kLineIdentifier = 1,  // FA0 field 23, qualifier FA0 field 72 ("G2" when empty)
    kSecondIdentifier,    // FA0 field 85, qualifier FA0 field 86
    kTaxIdentifier,       // FA0 field 69, "SY" when FA0 field 70 begins with "S", else "EI"
    kPayerIdentifier,     // FB1 field 17, qualifier FB1 field 26 ("1G" when empty)
    kThirdIdentifier,     // FA0 field 74, qualifier FA0 field 75
    kFourthIdentifier,    // FA0 field 76, qualifier FA0 field 77
};

// Calls visit(step, identifier, qualifier) for the six pairs of the current FA0 line in
// order, defaults applied, until visit returns false. A pair without identifier is never
// written, so it is not visited (and its qualifier not read).
template <typename Visit>
void for_each_rendering_identifier(professional::ClaimState& claim, Visit visit) {
    struct Source {
        RenderingIdentifierStep step;
        emc::FieldRef identifier, qualifier;
        std::string_view default_qualifier;
    };
    static constexpr Source kSources[] = {
        {RenderingIdentifierStep::kLineIdentifier, emc::fields::fa0::rendering_provider_id,
         emc::fields::fa0::rendering_provider_id_qualifier, "G2"},
        {RenderingIdentifierStep::kSecondIdentifier, emc::fields::fa0::rendering_provider_id_2,
         emc::fields::fa0::rendering_provider_id_2_qualifier, ""},
        {RenderingIdentifierStep::kTaxIdentifier, emc::fields::fa0::rendering_provider_tax_id,
         emc::fields::fa0::rendering_provider_tax_id_type, ""},
        {RenderingIdentifierStep::kPayerIdentifier, emc::fields::fb1::rendering_provider_payer_id,
         emc::fields::fb1::rendering_provider_payer_id_qualifier, "1G"},
        {RenderingIdentifierStep::kThirdIdentifier, emc::fields::fa0::rendering_provider_id_3,
         emc::fields::fa0::rendering_provider_id_3_qualifier, ""},
        {RenderingIdentifierStep::kFourthIdentifier, emc::fields::fa0::rendering_provider_id_4,
         emc::fields::fa0::rendering_provider_id_4_qualifier, ""},
    };
    emc::FieldValue identifier, qualifier;
    for (const Source& source : kSources) {
        claim.field(source.identifier, identifier);
        if (identifier.empty()) continue;
        claim.field(source.qualifier, qualifier);
        std::string_view written_qualifier = qualifier.view();
        if (source.step == RenderingIdentifierStep::kTaxIdentifier) {
            written_qualifier = qualifier.at(0) == 'S' ? "SY" : "EI";
        } else if (written_qualifier.empty()) {
            written_qualifier = source.default_qualifier;
        }
        if (!visit(source.step, identifier.view(), written_qualifier)) return;
    }
}

// The test of a rendering identifier's qualifier: not empty, not a primary identifier
// qualifier, and outside 4010 mode one of "0B", "1G", "G2", "LU" (a qualifier "1A", "1B",
// "1C", "1D", "1E" or "1H" is turned into "G2" here and written so).
bool rendering_qualifier_accepted(const x12out::Guide& mode, emc::BoundedText<3>& qualifier);

}  // namespace professional
