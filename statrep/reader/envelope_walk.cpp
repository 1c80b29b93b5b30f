// The envelope walk: reads ISA headers and GS, ST and BHT segments, skips what the checks do
// not accept, and hands each accepted set to the writer's response loop.
#include "statrep/reader/envelope_walk.h"

#include "statrep/reader/segment_codes.h"

namespace statrep {

// A failed envelope check returns at once without the end hooks. A failed read or skip that merely
// ends a loop still runs the end hooks of the levels already open, and FileEnd, before its result
// is returned.
int WalkEnvelopes(X12Reader& reader, Envelope& envelope, EnvelopeHooks& hooks) {
    int result = kExitSuccess;
    bool first = true;
    // The first header is read even from an empty file, which then fails as having no ISA.
    while ((first || !reader.AtEnd()) && result == kExitSuccess) {
        bool is_interchange = false;
        result = reader.ReadInterchangeHeader(first, is_interchange);
        first = false;
        if (result != kExitSuccess) return result;
        // Success without an interchange means the file ended after an earlier one, so the walk
        // leaves through FileEnd.
        if (!is_interchange) break;
        hooks.InterchangeStart();

        while (!reader.AtEnd() && result == kExitSuccess) {
            result = reader.ReadSegment();
            // The IEA stays the current segment, so the skip to IEA after the loop returns without
            // reading further.
            if (result != kExitSuccess || reader.IdentifierCode() == segment_code::kIEA) break;
            bool group_accepted = false;
            result = envelope.CheckFunctionalGroup(group_accepted);
            if (result != kExitSuccess) return result;
            if (!group_accepted) {
                hooks.GroupSkipped();
                // The sets inside are passed over unchecked, and the group gets neither GroupStart
                // nor GroupEnd.
                result = reader.SkipToSegment("GE");
                continue;
            }
            hooks.GroupStart();

            while (!reader.AtEnd() && result == kExitSuccess) {
                result = reader.ReadSegment();
                if (result != kExitSuccess || reader.IdentifierCode() == segment_code::kGE) break;
                bool set_accepted = false;
                result = envelope.CheckTransactionSet(set_accepted);
                if (result != kExitSuccess) return result;
                if (!set_accepted) {
                    hooks.SetSkipped();
                    result = reader.SkipToSegment("SE");
                    continue;
                }
                hooks.SetStart();
                // SetStart has run with the ST still current; from here the BHT replaces it.
                result = reader.ReadSegment();
                if (result != kExitSuccess) return result;
                bool bht_accepted = false;
                result = envelope.CheckBeginningSegment(bht_accepted);
                if (result != kExitSuccess) return result;
                if (!bht_accepted) {
                    hooks.SetSkipped();
                    result = reader.SkipToSegment("SE");
                    continue;
                }
                result = reader.ReadSegment();
                if (result != kExitSuccess) return result;
                int loop_result = hooks.ResponseLoop();
                // A result above 1 leaves without SetEnd, GroupEnd, InterchangeEnd or FileEnd, so
                // the writer cannot rely on them for cleanup.
                if (loop_result > 1) return loop_result;
                // If the response loop stopped on the SE itself, nothing more is read here.
                result = reader.SkipToSegment("SE");
                if (result != kExitSuccess) return result;
                hooks.SetEnd();
            }
            // When the loop ended because the input ran out before a GE, this skip reports the
            // premature end; GroupEnd is still called.
            if (result == kExitSuccess) result = reader.SkipToSegment("GE");
            hooks.GroupEnd();
        }
        if (result == kExitSuccess) result = reader.SkipToSegment("IEA");
        hooks.InterchangeEnd();
    }
    hooks.FileEnd();
    return result;
}

}  // namespace statrep
