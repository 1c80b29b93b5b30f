// The envelope walk that every writer follows: interchanges, accepted groups and accepted
// transaction sets in file order, with the writer's actions at their starts and ends.
#pragma once

#include "statrep/reader/envelope.h"
#include "statrep/reader/x12_reader.h"

namespace statrep {

// The actions of a writer at the hook points of the envelope walk.
class EnvelopeHooks {
public:
    virtual ~EnvelopeHooks() = default;
    virtual void InterchangeStart() {}
    virtual void GroupStart() {}
    virtual void SetStart() {}
    // A group or set that a check did not accept and the walk skips: called with its GS, or
    // with the ST or BHT that was not accepted, as the current segment; the envelope's
    // LastSkipCause tells why. A set skipped at its BHT had its SetStart.
    virtual void GroupSkipped() {}
    virtual void SetSkipped() {}
    // Called with the first segment after an accepted BHT as the current segment. Returns
    // 1 when the end of the set was reached normally; any result above 1 ends the walk and
    // is returned by WalkEnvelopes unchanged for the writer to report.
    virtual int ResponseLoop() = 0;
    virtual void SetEnd() {}
    virtual void GroupEnd() {}
    virtual void InterchangeEnd() {}
    virtual void FileEnd() {}
};

// Walks every interchange, accepted group and accepted set of the open input file, calling
// the hooks. Result 0, a reader or check result, or the response loop's result above 1.
int WalkEnvelopes(X12Reader& reader, Envelope& envelope, EnvelopeHooks& hooks);

}  // namespace statrep
