// The service line part of the loop parser: one 2220D or 2220E loop per call, and the check of
// every service line of a response for the modes that do not keep them.
#include "statrep/loops/loop_parser.h"

namespace statrep {

namespace {

constexpr ShortTextCode kFJ = PackShortText("FJ"), kXZ = PackShortText("XZ");

}  // namespace

int LoopParser::LoadServiceLine(bool& complete, bool& serviceFollows, int& levelType) {
    const int result = load_service_line(complete, serviceFollows, levelType);
    store_.ClearMarkedSlots();
    return result;
}

int LoopParser::check_service_lines(int levelType) {
    bool complete = false;
    bool follows = true;
    int result = kLoadRead;
    while (follows && result == kLoadRead) result = load_service_line(complete, follows, levelType);
    // The lines are not kept: nothing of them may show in the response's values.
    store_.MarkForClearing(ResponseStore::kServiceLineSlots);
    // The end of the set inside a line ends the set after this response, as it does there.
    return result == kLoadEndOfSet ? kLoadRead : result;
}

int LoopParser::load_service_line(bool& complete, bool& serviceFollows, int& levelType) {
    complete = false;
    serviceFollows = false;
    store_.MarkForClearing(ResponseStore::kServiceLineSlots);
    if (reader_.AtEnd()) return kLoadEndOfSet;

    int result = kLoadRead;
    for (;;) {
        if (!at(segment_code::kSVC)) {
            return at(segment_code::kSE) ? kLoadEndOfSet : structural_error("Expected SVC Segment");
        }
        switch (levelType) {
            case kLevelClaim:
                levelType = kLevelServiceLine;
                level_ = LoopLevel::k2220D;
                break;
            case kLevelPatientClaim:
                levelType = kLevelPatientServiceLine;
                level_ = LoopLevel::k2220E;
                break;
            case kLevelServiceLine:
            case kLevelPatientServiceLine: break;
            default: return structural_error("Expected current level to be 2200D or 2200E");
        }
        // A new SVC starts a new line: nothing of a line it overwrites stays behind.
        store_.MarkForClearing(ResponseStore::kServiceLineSlots);
        store_.StoreSegment(slot::kSVC_2220D, segment());
        result = read();
        if (envelope_.Version4010()) complete = true;

        while (result == kLoadRead && (at(segment_code::kSTC) || at(segment_code::kREF) || at(segment_code::kDTP))) {
            if (at(segment_code::kSTC)) {
                result = status_loop(slot::kSTC_2220D);
                complete = true;
                continue;
            }
            if (at(segment_code::kREF)) {
                const ShortTextCode qualifier = PackShortText(element(1));
                if (qualifier == kFJ) store_.StoreSegment(slot::kREFFJ_2220D, segment());
                if (qualifier == kXZ) store_.StoreSegment(slot::kREFXZ_2220D, segment());
            } else {
                store_.StoreSegment(slot::kDTP_2220D, segment());
            }
            result = read();
        }
        if (complete || result != kLoadRead) break;
    }
    if (result == kLoadRead) serviceFollows = at(segment_code::kSVC);
    return result;
}

}  // namespace statrep
