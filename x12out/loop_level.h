// The last envelope or loop level written, in the order the levels open: a converter
// (re)opens a level when the position lies below it, so envelopes and the billing provider
// are shared by the claims that can share them.
#pragma once

#include <cstdint>

namespace x12out {

enum class LoopLevel : std::uint8_t {
    kNothingOpen,      // the next claim needs ISA
    kInterchangeOpen,  // group closed
    kGroupOpen,
    kTransactionSetClosed,  // group open, transaction set closed
    kTransactionSetOpen,
    k1000,  // submitter and receiver written
    k2000A,
    k2010AA,
    k2010AB,
    k2000B,
    k2010BA,
    k2010BB,
    k2010BC,
    k2000C,
    k2010CA,
    k2300,
    k2310,
    k2320,
    k2400,
};

}  // namespace x12out
