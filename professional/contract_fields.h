// The six consecutive contract fields of a record (CA0 fields 33-38 at claim level, FB1
// fields 29-34 for a service line), read for CN1.
#pragma once

#include <array>

#include "emc/field_value.h"
#include "professional/claim_state.h"
#include "segments/contract_information.h"

namespace professional {

class ContractFieldValues {
public:
    // Reads the first field and the five after it of the current record of its type.
    ContractFieldValues(ClaimState& claim, emc::FieldRef first_field) {
        for (size_t i = 0; i < values_.size(); ++i) claim.field(first_field.shifted(static_cast<int>(i)), values_[i]);
    }
    segments::ContractFields fields() const {
        return {values_[0].view(), values_[1].view(), values_[2].view(),
                values_[3].view(), values_[4].view(), values_[5].view()};
    }

private:
    std::array<emc::FieldValue, 6> values_;
};

}  // namespace professional
