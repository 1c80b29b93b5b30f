// The institutional claim state.
#include "institutional/claim_state.h"

#include <array>
#include <utility>

namespace institutional {

namespace {

std::array<char, 4> delimiter_characters(const x12out::DelimiterSet& set) {
    return {set.element, set.repetition, set.component, set.terminator};
}

}  // namespace

// The store copies the delimiters into its own table, so the temporary array suffices.
ClaimState::ClaimState(ub92::RecordSpec record_spec, const x12out::DelimiterSet& delimiters)
    : spec(std::move(record_spec)),
      records(spec, std::string_view(delimiter_characters(delimiters).data(), 4)) {}

void ClaimState::begin_claim() {
    payer = {};
    payer_sequence = 0;
    providers.clear();
    line_number = 0;
}

}  // namespace institutional
