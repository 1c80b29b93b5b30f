// The response part of the loop parser: the level blocks of one response, recovery after
// segments out of order, and the response counters.
#include "statrep/input_file_handling_loops.h"

namespace statrep {

namespace {

bool starts_with(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The level an HL opens, by its HL03; the empty text for a code of no level.
std::string level_of_hierarchy(const std::string& code) {
    if (code == "20") return "2000A";
    if (code == "21") return "2000B";
    if (code == "19") return "2000C";
    if (code == "22" || code == "PT") return "2000D";
    if (code == "23") return "2000E";
    return {};
}

// Slot of a qualified segment, or -1 for a qualifier that is not kept.
int qualified_slot(const std::string& qualifier, std::initializer_list<const char*> qualifiers, int first) {
    // The slots of a group must lie side by side in the order of the list: with {"0B", "1G", "G2"}
    // and first slot n, "G2" gives n + 2. Reordering a list without its slots would store segments
    // under the wrong qualifier.
    int slot = first;
    for (const char* q : qualifiers) {
        if (qualifier == q) return slot;
        ++slot;
    }
    return -1;
}

}  // namespace

// Claims of subscribers and patients and the service line levels share one counter. LoadResponse
// raises a counter once a response is complete, so the number is that of the response just loaded;
// an unlisted level gives an empty text.
std::string LoopParser::ResponseNumber(int levelType) const {
    const ResponseCounters& counters = reader_.Counters();
    switch (levelType) {
        case kLevelTransmission: return std::to_string(counters.transmission);
        case kLevelReceiver: return std::to_string(counters.receiver);
        case kLevelProvider: return std::to_string(counters.provider);
        case kLevelClaim:
        case kLevelPatientClaim:
        case kLevelServiceLine:
        case kLevelPatientServiceLine: return std::to_string(counters.claim);
        default: return {};
    }
}

// The entry carries level_ and the reader's current segment numbers, so it has to be written
// before recovery reads on.
void LoopParser::error_entry(const std::string& message) {
    errors_.WriteErrorEntry(reader_.FileSegmentNumber(), reader_.GroupSegmentNumber(),
                            reader_.GroupNumber(), level_, message);
}

int LoopParser::structural_error(const std::string& message) {
    error_entry(message);
    errors_.CloseErrorReport();
    return kLoadStructure;
}

// Leaves result as the last read set it; LoadResponse sees kFailed, calls recover and takes the
// result from there.
LoopParser::Block LoopParser::fail(const std::string& message) {
    error_entry(message);
    return Block::kFailed;
}

// Skips forward after an error entry: an error inside a subscriber, patient or claim stops
// at the next HL or TRN, one inside 2000A, 2000B or 2000C at an HL of the same or a higher
// level, and one inside 2200A, 2200B or 2200C at the end of the set. The end of the file ends
// the search with result 1, as it ends a set.
int LoopParser::recover() {
    if (reader_.AtEnd()) return kLoadEndOfSet;
    // The segment that caused the error is passed over first. An HL with code 22 in an
    // acknowledgement, for example, fails in subscriber_block, and stopping on it again would
    // repeat the same error without end.
    int result = read();
    if (result != kLoadRead) return result;
    // Only at these two levels does a TRN end the skip. level_ is kept meanwhile, so LoadResponse
    // continues at that TRN with the same level.
    const bool claim_level = level_ == "2200D" || level_ == "2200E";
    for (;;) {
        const std::string& id = identifier();
        bool stop = id == "HL" || id == "ST" || id == "SE" || (claim_level && id == "TRN");
        if (stop) {
            const std::string& code = segment().Fields[3];
            if (id == "ST" || id == "SE") return kLoadRead;
            if (level_ == "2200E" || level_ == "2200D" || level_ == "2100E" || level_ == "2100D" ||
                level_ == "2000E" || level_ == "2000D") {
                return kLoadRead;
            }
            // After an error in 2000C an HL with code 22 is skipped, so that subscribers below an
            // unread provider are not loaded under another one.
            if (level_ == "2000C" && (code == "19" || code == "21" || code == "20")) return kLoadRead;
            if (level_ == "2000B" && (code == "21" || code == "20")) return kLoadRead;
            if (level_ == "2000A" && code == "20") return kLoadRead;
        }
        if (reader_.AtEnd()) return kLoadEndOfSet;
        result = read();
        if (result != kLoadRead) return result;
    }
}

// Leaves the reader on the first segment that is no STC, which is why the callers set
// already_read. Records beyond kStatusRecordsPerSlot are read but not stored, so index stays
// within the slot's range.
int LoopParser::status_loop(int slot) {
    int index = 0;
    while (identifier() == "STC") {
        if (index < static_cast<int>(kStatusRecordsPerSlot)) store_.StoreStatus(slot, index++, segment());
        int result = read();
        if (result != kLoadRead) return result;
    }
    return kLoadRead;
}

// Entered on the HL. The blocks share one contract: kReadError comes with the failing code in
// result, and kHandOver comes after level_ names the block that goes on with the current segment.
LoopParser::Block LoopParser::source_block(int& levelType, int& result) {
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() != "NM1") return fail("Expected NM1 2100A segment");
    store_.ClearFrom("2000A");
    store_.StoreSegment(slot::kNM1_2100A, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() == "PER") {
        store_.StoreSegment(slot::kPER_2100A, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    if (identifier() == "TRN" && envelope_.TransactionKind() == kKindAcknowledgement) {
        level_ = "2200A";
        levelType = kLevelTransmission;
    } else {
        level_ = "2000B";
    }
    return Block::kHandOver;
}

LoopParser::Block LoopParser::transmission_block(bool& already_read, int& result) {
    store_.ClearFrom("2200A");
    store_.StoreSegment(slot::kTRN_2200A, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() != "DTP") return fail("Expected DTP 2000A");
    while (identifier() == "DTP") {
        const std::string& qualifier = segment().Fields[1];
        if (qualifier == "050") store_.StoreSegment(slot::kDTP050_2200A, segment());
        if (qualifier == "009") store_.StoreSegment(slot::kDTP009_2200A, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    // The loop has already moved to the segment after the last DTP; without this flag LoadResponse
    // would read once more and lose that segment.
    already_read = true;
    // A transmission response has no receiver, provider or claim; what an earlier response left at
    // those levels would otherwise show up in it.
    for (const char* level : {"2000B", "2200B", "2000C", "2000C_2", "2200C", "2000D", "2200D", "2000E", "2200E"}) {
        store_.ClearFrom(level);
    }
    return Block::kComplete;
}

LoopParser::Block LoopParser::receiver_block(int& levelType, int& result) {
    // LoadResponse enters this level only on an HL, so the test matters when source_block hands
    // over with whatever segment came next.
    if (identifier() != "HL") return fail("Expected HL 2000B");
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() != "NM1") return fail("Expected NM1 2100B");
    store_.ClearFrom("2000B");
    store_.StoreSegment(slot::kNM1_2100B, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() == "TRN") {
        level_ = "2200B";
        levelType = kLevelReceiver;
    } else {
        level_ = "2000C";
    }
    return Block::kHandOver;
}

LoopParser::Block LoopParser::receiver_status_block(bool& already_read, int& result) {
    store_.ClearFrom("2200B");
    store_.StoreSegment(slot::kTRN_2200B, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() != "STC") return fail("Expected STC 2000B");
    if ((result = status_loop(slot::kSTC_2200B)) != kLoadRead) return Block::kReadError;
    already_read = true;
    while (identifier() == "QTY" || identifier() == "AMT") {
        const std::string& qualifier = segment().Fields[1];
        // For an AMT, "YY" is second in its list and goes to kAMTYU_2200B + 1; a qualifier outside
        // the lists gives -1 and its segment is read but not kept.
        int target = identifier() == "QTY" ? qualified_slot(qualifier, {"90", "AA"}, slot::kQTY90_2200B)
                                           : qualified_slot(qualifier, {"YU", "YY"}, slot::kAMTYU_2200B);
        if (target >= 0) store_.StoreSegment(target, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    for (const char* level : {"2000C", "2000C_2", "2200C", "2000D", "2200D", "2000E", "2200E"}) {
        store_.ClearFrom(level);
    }
    return Block::kComplete;
}

LoopParser::Block LoopParser::provider_block(int& levelType, int& result) {
    if (identifier() != "HL") return fail("Expected HL 2000C");
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() != "NM1") return fail("Expected NM1 2100C");
    store_.ClearFrom("2000C");
    // The second NM1 is optional, so the one of the previous provider would otherwise stay beside
    // the new first name.
    store_.ClearFrom("2000C_2");
    store_.StoreSegment(slot::kNM1_2100C, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() == "NM1" && segment().Fields[1] == "1P") {
        store_.StoreSegment(slot::kNM1_2100C_2, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    if (identifier() == "TRN") {
        level_ = "2200C";
        levelType = kLevelProvider;
    } else {
        level_ = "2000D";
    }
    return Block::kHandOver;
}

// In a 277CA the provider's STC is situational: a provider trace without status is a
// provider response of its own, with an empty status block.
LoopParser::Block LoopParser::provider_status_block(bool& already_read, int& result) {
    store_.ClearFrom("2200C");
    store_.StoreSegment(slot::kTRN_2200C, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() == "STC") {
        if ((result = status_loop(slot::kSTC_2200C)) != kLoadRead) return Block::kReadError;
    } else if (envelope_.TransactionKind() != kKindAcknowledgement) {
        return fail("Expected STC 2000C");
    }
    already_read = true;
    while (identifier() == "REF" || identifier() == "QTY" || identifier() == "AMT") {
        const std::string& qualifier = segment().Fields[1];
        int target = -1;
        // REF is taken here because the reference loop in LoadResponse runs next and fills claim
        // slots by another list: "LU" is in both lists and would land in a 2200D slot.
        if (identifier() == "REF") {
            target = qualified_slot(qualifier, {"0B", "1G", "G2", "LU", "SY", "TJ"}, slot::kREF0B_2200C);
        } else if (identifier() == "QTY") {
            target = qualified_slot(qualifier, {"QA", "QC"}, slot::kQTYQA_2200C);
        } else {
            target = qualified_slot(qualifier, {"YU", "YY"}, slot::kAMTYU_2200C);
        }
        if (target >= 0) store_.StoreSegment(target, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    for (const char* level : {"2000D", "2000E", "2200D", "2200E"}) store_.ClearFrom(level);
    return Block::kComplete;
}

LoopParser::Block LoopParser::subscriber_block(int& levelType, int& result) {
    // Both codes open 2000D in level_of_hierarchy, so here the code is tied to the kind of set.
    // The test also catches a hand-over from provider_block on some other segment.
    const char* expected_code = envelope_.TransactionKind() == kKindAcknowledgement ? "PT" : "22";
    if (identifier() != "HL" || segment().Fields[3] != expected_code) return fail("Expected HL 2000D");
    store_.ClearFrom("2000D");
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() == "DMG") {
        store_.StoreSegment(slot::kDMG_2000D, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    if (identifier() != "NM1") return fail("Expected NM1 2100D");
    store_.StoreSegment(slot::kNM1_2100D, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    // An HL with code 23 leads to patient_block in the same pass, a TRN straight to claim_block.
    // Any other segment, another HL included, is an error.
    if (identifier() == "HL" && segment().Fields[3] == "23") {
        level_ = "2000E";
    } else if (identifier() == "TRN") {
        level_ = "2200D";
        levelType = kLevelClaim;
    } else {
        return fail("Unexpected Segment - Should be HL2000E or TRN2200D - " + identifier());
    }
    return Block::kHandOver;
}

LoopParser::Block LoopParser::patient_block(int& levelType, int& result) {
    // LoadResponse sets the flag to true at each call. It turns false here for a new patient, and
    // in LoadResponse for a further claim of the same patient, which does not pass this block.
    subscriber_is_patient_ = false;
    store_.ClearFrom("2000E");
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() == "DMG") {
        store_.StoreSegment(slot::kDMG_2000E, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    if (identifier() != "NM1") return fail("Expected NM1 2100E");
    store_.StoreSegment(slot::kNM1_2100E, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() != "TRN") return fail("Expected TRN 2200E");
    level_ = "2200E";
    levelType = kLevelPatientClaim;
    return Block::kHandOver;
}

LoopParser::Block LoopParser::claim_block(bool& already_read, int& result) {
    // Serves 2200D and 2200E: level_ decides what is cleared, but the TRN and STC of a patient's
    // claim go into the 2200D slots as well.
    store_.ClearFrom(level_);
    store_.StoreSegment(slot::kTRN_2200D, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (identifier() != "STC") return fail("Expected STC 2000D/E");
    if ((result = status_loop(slot::kSTC_2200D)) != kLoadRead) return Block::kReadError;
    already_read = true;
    return Block::kComplete;
}

LoopParser::Block LoopParser::run_blocks(int& levelType, bool& complete, bool& already_read, int& result) {
    Block block = Block::kHandOver;
    // The steps must keep this order, since a block hands over only to a later one. A first claim
    // can run 2000A, 2000B, 2000C, 2000D and 2200D in a single call; a further TRN of the
    // subscriber runs 2200D alone.
    auto step = [&](const char* level, auto&& run) {
        if (block == Block::kHandOver && level_ == level) block = run();
    };
    step("2000A", [&] { return source_block(levelType, result); });
    step("2200A", [&] { return transmission_block(already_read, result); });
    step("2000B", [&] { return receiver_block(levelType, result); });
    step("2200B", [&] { return receiver_status_block(already_read, result); });
    step("2000C", [&] { return provider_block(levelType, result); });
    step("2200C", [&] { return provider_status_block(already_read, result); });
    step("2000D", [&] { return subscriber_block(levelType, result); });
    step("2000E", [&] { return patient_block(levelType, result); });
    step("2200D", [&] { return claim_block(already_read, result); });
    step("2200E", [&] { return claim_block(already_read, result); });
    if (block == Block::kComplete) complete = true;
    return block;
}

// levelType is also an input: a TRN that continues a 2200 level does not set it, so the caller has
// to pass the value of the previous call, or the response goes to the wrong counter. complete can
// be true beside a failing result, when a read after the block fails.
int LoopParser::LoadResponse(bool peek, bool& complete, bool& serviceFollows, int& levelType) {
    complete = false;
    serviceFollows = false;
    subscriber_is_patient_ = true;
    bool recovered = false;
    if (reader_.AtEnd()) return kLoadEndOfSet;

    int result = kLoadRead;
    for (;;) {
        const std::string id = identifier();
        if (id != "HL" && id != "TRN") {
            result = id == "SE" ? kLoadEndOfSet : structural_error("Expected HL or TRN Segment");
            break;
        }
        // A 2200 level stays for a TRN that continues it; so does a service line level,
        // whose claim a TRN continues (another claim of the same subscriber or patient).
        if (!starts_with(level_, "2200") && !starts_with(level_, "2220")) level_.clear();
        if (id == "HL") {
            // An HL replaces a level kept from the previous response; a code of no level leaves
            // level_ empty and ends the load with a structural error.
            level_ = level_of_hierarchy(segment().Fields[3]);
        } else if (starts_with(level_, "2220")) {
            // After service lines in 2220E the level becomes "2200" plus "E", so the next claim is
            // again the patient's.
            level_ = "2200" + level_.substr(4);
            levelType = level_ == "2200E" ? kLevelPatientClaim : kLevelClaim;
        } else if (!starts_with(level_, "2200")) {
            level_ = "2200D";
            levelType = kLevelClaim;
        }
        if (level_ == "2200E") subscriber_is_patient_ = false;
        if (level_.empty()) {
            result = structural_error("Unexpected Segment Encountered - " + id);
            break;
        }

        bool already_read = false;
        Block block = run_blocks(levelType, complete, already_read, result);
        if (block == Block::kReadError) break;
        if (block == Block::kFailed) {
            recovered = true;
            // A claim without STC fails at 2200D; when recover stops at the next TRN, level_ is
            // still 2200D and the loop loads the following claim in the same call.
            if ((result = recover()) != kLoadRead) break;
            continue;
        }

        // References of the response: REF and DTP segments after it.
        if (!already_read && (result = read()) != kLoadRead) break;
        while (identifier() == "REF" || identifier() == "DTP") {
            if (identifier() == "REF") {
                // The list order gives the slot, so "EA" goes to kREF1K_2200D + 2. A DTP goes to
                // the same slot whatever its qualifier.
                int target = qualified_slot(segment().Fields[1], {"1K", "BLT", "EA", "LU", "EJ", "XZ", "VV", "D9"},
                                            slot::kREF1K_2200D);
                if (target >= 0) store_.StoreSegment(target, segment());
            } else {
                store_.StoreSegment(slot::kDTP_2200D, segment());
            }
            if ((result = read()) != kLoadRead) break;
        }
        // The break above leaves only the inner loop, so the failed read has to be tested again to
        // end the load.
        if (result != kLoadRead) break;

        // With peek the reader stays on the segment after the references, so an SVC is still there
        // for the caller. Otherwise the service segments are read past without being stored.
        if (peek && complete && starts_with(level_, "2200")) {
            serviceFollows = identifier() == "SVC";
        } else {
            while (identifier() == "SVC" || identifier() == "STC" || identifier() == "REF" ||
                   identifier() == "DTP") {
                if ((result = read()) != kLoadRead) break;
            }
            if (result != kLoadRead) break;
        }
        if (complete) break;
    }

    // A failed block raises no number, but a completed response is counted even when a read after
    // it failed.
    if (complete) {
        ResponseCounters& counters = reader_.Counters();
        ++counters.in_set;
        switch (levelType) {
            case kLevelTransmission: ++counters.transmission; break;
            case kLevelReceiver: ++counters.receiver; break;
            case kLevelProvider: ++counters.provider; break;
            default: ++counters.claim; break;
        }
    }
    // A plain success or an end of set after a recovery is reported as kLoadRecovered, so the
    // caller learns that input was skipped; higher codes stay as they are.
    if (recovered && result < kLoadRecovered) result = kLoadRecovered;
    return result;
}

}  // namespace statrep
