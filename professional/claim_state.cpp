// Construction of profconv's claim side and the guide's effect on field values.
#include "professional/claim_state.h"

namespace professional {

ClaimState::ClaimState(emc::RecordSpec record_spec, const x12out::DelimiterSet& delimiters)
    : spec(std::move(record_spec)), records(spec) {
    records.set_input_blanked_chars(delimiters.element, delimiters.component, delimiters.terminator);
}

void ClaimState::apply_guide(const x12out::Output& x12) {
    records.set_value_blanked_char(x12.guide.is_4010() ? '\0' : x12.delimiters.repetition);
}

}  // namespace professional
