// A claim the billing product can bill has at least one service line and a payer record;
// a claim without either ends the run before any of it is written.
#pragma once

#include <string_view>

namespace emc {

// Throws FatalError 12 naming the claim's patient control number (the value CLM01 would
// carry) when the claim has no service line, else when it has no payer record.
void require_billable_claim(bool has_service_line, bool has_payer, std::string_view patient_control_number);

}  // namespace emc
