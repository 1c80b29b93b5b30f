// The service line part of the loop parser: one 2220D or 2220E loop per call.
#include "statrep/input_file_handling_loops.h"

namespace statrep {

// The SVC must already be the current segment. On success the current segment is the first one
// after the line, so the caller can call again while serviceFollows is true. An SE gives
// kLoadEndOfSet; any other identifier or a wrong level is a structural error.
int LoopParser::LoadServiceLine(bool& complete, bool& serviceFollows, int& levelType) {
    complete = false;
    serviceFollows = false;
    store_.ClearServiceLine();
    if (reader_.AtEnd()) return kLoadEndOfSet;

    int result = kLoadRead;
    for (;;) {
        if (identifier() != "SVC") {
            return identifier() == "SE" ? kLoadEndOfSet : structural_error("Expected SVC Segment");
        }
        // Only the first line of a claim changes the level; later lines find the service line
        // level already set.
        switch (levelType) {
            case kLevelClaim:
                levelType = kLevelServiceLine;
                level_ = "2220D";
                break;
            case kLevelPatientClaim:
                levelType = kLevelPatientServiceLine;
                level_ = "2220E";
                break;
            case kLevelServiceLine:
            case kLevelPatientServiceLine: break;
            default: return structural_error("Expected current level to be 2200D or 2200E");
        }
        // A new SVC starts a new line: nothing of a line it overwrites stays behind.
        store_.ClearServiceLine();
        store_.StoreSegment(slot::kSVC_2220D, segment());
        result = read();
        // In version 4010 the SVC alone completes a line; otherwise an STC has to follow.
        if (envelope_.Version4010()) complete = true;

        while (result == kLoadRead &&
               (identifier() == "STC" || identifier() == "REF" || identifier() == "DTP")) {
            if (identifier() == "STC") {
                // status_loop stops on the segment after the last STC, so another read() here
                // would lose that segment.
                result = status_loop(slot::kSTC_2220D);
                complete = true;
                continue;
            }
            if (identifier() == "REF") {
                const std::string& qualifier = segment().Fields[1];
                if (qualifier == "FJ") store_.StoreSegment(slot::kREFFJ_2220D, segment());
                if (qualifier == "XZ") store_.StoreSegment(slot::kREFXZ_2220D, segment());
            } else {
                store_.StoreSegment(slot::kDTP_2220D, segment());
            }
            result = read();
        }
        // A line without status is not handed over: the loop goes round and the next SVC
        // overwrites it.
        if (complete || result != kLoadRead) break;
    }
    if (result == kLoadRead) serviceFollows = identifier() == "SVC";
    return result;
}

}  // namespace statrep
