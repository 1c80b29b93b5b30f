// Loop 2400 of one service line (the current FA0 record): LX, SV1, SV5, PWK, the line
// dates, QTY, MEA, CN1, the line references and amounts, K3, NTE and PS1, and the order
// in which the line loop runs them with the line provider loops.
#pragma once

#include <string_view>

#include "professional/claim_state.h"

namespace lineloops {

// The procedure modifiers of the current FA0 line in the order SV101 and SV301 take them.
inline constexpr emc::FieldRef kProcedureModifiers[] = {emc::fields::fa0::modifier_1, emc::fields::fa0::modifier_2,
                                                        emc::fields::fa0::modifier_3, emc::fields::fa0::modifier_4};

// LX01 the line number (claim.line_number).
void LX_2400(x12out::Output& x12, professional::ClaimState& claim);
// The professional service; keeps the line procedure code.
void SV1_2400(x12out::Output& x12, professional::ClaimState& claim);
// Durable medical equipment: length of medical necessity and prices.
void SV5_2400(x12out::Output& x12, professional::ClaimState& claim);
// Attachments of the line (JA6 records of kind "PWK").
void PWK_2400(x12out::Output& x12, professional::ClaimState& claim);

// DTP01 the qualifier, DTP02 the format ("D8" or "RD8"), DTP03 the date. In dental mode
// only the dental date qualifiers are written (other dates are left as they are); a zero
// date of the format is emptied in the caller's text and, like a short date, writes
// nothing. Returns whether the segment was written.
bool DTP_2400(x12out::Output& x12, std::string_view qualifier, std::string_view format, std::string_view& date);
// The line dates in their order, each compared with the claim where the claim wrote it.
void write_line_dates(x12out::Output& x12, professional::ClaimState& claim);

// QTY PT (ambulance patient count) and QTY FL (obstetric additional units).
void QTY_2400(x12out::Output& x12, professional::ClaimState& claim);
// The test results and measurements of the line.
void MEA_2400(x12out::Output& x12, professional::ClaimState& claim);
// The line's contract information.
void CN1_2400(x12out::Output& x12, professional::ClaimState& claim);
// The line references from the line secondary ID table and the line fields, then the
// line amounts.
void write_line_references(x12out::Output& x12, professional::ClaimState& claim);
// File information (JA6 records of kind "K3") and the line note (kind "NTE").
void K3_2400(x12out::Output& x12, professional::ClaimState& claim);
void NTE_2400(x12out::Output& x12, professional::ClaimState& claim);
// Purchased service; returns whether PS1 was assembled.
bool PS1_2400(x12out::Output& x12, professional::ClaimState& claim);

// The whole 2400 loop of the current line with its 2420 loops: builds the line provider
// table first. claim.line_secondary_ids must hold the line's table.
void write_service_line_loop(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace lineloops
