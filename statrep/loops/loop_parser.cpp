// The response part of the loop parser: the level blocks of one response, recovery after
// segments out of order, and the response counters.
#include "statrep/loops/loop_parser.h"

#include <array>

namespace statrep {

namespace {

using namespace segment_code;

// The slots each level empties when it is entered, worked out once from the level order.
constexpr std::uint64_t kClearFrom2000A = SlotsClearedFrom("2000A");
constexpr std::uint64_t kClearFrom2200A = SlotsClearedFrom("2200A");
constexpr std::uint64_t kClearFrom2000B = SlotsClearedFrom("2000B");
constexpr std::uint64_t kClearFrom2200B = SlotsClearedFrom("2200B");
// A provider name takes one or two slots and the second NM1 is optional, so both are emptied;
// otherwise the second name of an earlier provider would stay.
constexpr std::uint64_t kClearFrom2000C = SlotsClearedFrom("2000C") | SlotsClearedFrom("2000C_2");
constexpr std::uint64_t kClearFrom2200C = SlotsClearedFrom("2200C");
constexpr std::uint64_t kClearFrom2000D = SlotsClearedFrom("2000D");
constexpr std::uint64_t kClearFrom2000E = SlotsClearedFrom("2000E");
constexpr std::uint64_t kClearFrom2200D = SlotsClearedFrom("2200D");
constexpr std::uint64_t kClearFrom2200E = SlotsClearedFrom("2200E");
// What a completed response of the upper levels empties below it.
constexpr std::uint64_t kClearBelow2200A =
    SlotsClearedFrom("2000B") | SlotsClearedFrom("2200B") | SlotsClearedFrom("2000C") | SlotsClearedFrom("2000C_2") |
    SlotsClearedFrom("2200C") | SlotsClearedFrom("2000D") | SlotsClearedFrom("2200D") | SlotsClearedFrom("2000E") |
    SlotsClearedFrom("2200E");
constexpr std::uint64_t kClearBelow2200B = SlotsClearedFrom("2000C") | SlotsClearedFrom("2000C_2") |
                                           SlotsClearedFrom("2200C") | SlotsClearedFrom("2000D") |
                                           SlotsClearedFrom("2200D") | SlotsClearedFrom("2000E") |
                                           SlotsClearedFrom("2200E");
constexpr std::uint64_t kClearBelow2200C =
    SlotsClearedFrom("2000D") | SlotsClearedFrom("2000E") | SlotsClearedFrom("2200D") | SlotsClearedFrom("2200E");

// The codes are packed into numbers once, so that the checks below compare numbers instead of
// texts.
constexpr ShortTextCode k20 = PackShortText("20"), k21 = PackShortText("21"), k19 = PackShortText("19"),
                        k22 = PackShortText("22"), k23 = PackShortText("23"), kPT = PackShortText("PT"),
                        k050 = PackShortText("050"), k009 = PackShortText("009"), k1P = PackShortText("1P");

// True for the status loop levels, those whose name begins with "2200".
bool is_status_level(LoopLevel level) {
    switch (level) {
        case LoopLevel::k2200A:
        case LoopLevel::k2200B:
        case LoopLevel::k2200C:
        case LoopLevel::k2200D:
        case LoopLevel::k2200E: return true;
        default: return false;
    }
}

// The level an HL opens, by its HL03; kNone for a code of no level.
LoopLevel level_of_hierarchy(ShortTextCode code) {
    if (code == k20) return LoopLevel::k2000A;
    if (code == k21) return LoopLevel::k2000B;
    if (code == k19) return LoopLevel::k2000C;
    // 22 and PT both open the subscriber level; subscriber_block then accepts only the one that
    // fits the transaction kind.
    if (code == k22 || code == kPT) return LoopLevel::k2000D;
    if (code == k23) return LoopLevel::k2000E;
    return LoopLevel::kNone;
}

// Slot of a qualified segment, or -1 for a qualifier that is not kept.
template <std::size_t N>
int qualified_slot(std::string_view qualifier, const std::array<ShortTextCode, N>& qualifiers, int first) {
    const ShortTextCode code = PackShortText(qualifier);
    // The slots follow the order of the qualifier list, so the index is the offset: EA is entry 2
    // of kClaimReferences and goes to kREF1K_2200D + 2. Reordering a list without its slots would
    // file segments under the wrong qualifier.
    for (std::size_t i = 0; i < N; ++i) {
        if (qualifiers[i] == code) return first + static_cast<int>(i);
    }
    return -1;
}

constexpr std::array<ShortTextCode, 2> kReceiverQuantities = {PackShortText("90"), PackShortText("AA")};
constexpr std::array<ShortTextCode, 2> kAmounts = {PackShortText("YU"), PackShortText("YY")};
constexpr std::array<ShortTextCode, 6> kProviderReferences = {
    PackShortText("0B"), PackShortText("1G"), PackShortText("G2"),
    PackShortText("LU"), PackShortText("SY"), PackShortText("TJ")};
constexpr std::array<ShortTextCode, 2> kProviderQuantities = {PackShortText("QA"), PackShortText("QC")};
constexpr std::array<ShortTextCode, 8> kClaimReferences = {
    PackShortText("1K"), PackShortText("BLT"), PackShortText("EA"), PackShortText("LU"),
    PackShortText("EJ"), PackShortText("XZ"),  PackShortText("VV"), PackShortText("D9")};

}  // namespace

std::string_view LoopLevelName(LoopLevel level) {
    switch (level) {
        case LoopLevel::k2000A: return "2000A";
        case LoopLevel::k2200A: return "2200A";
        case LoopLevel::k2000B: return "2000B";
        case LoopLevel::k2200B: return "2200B";
        case LoopLevel::k2000C: return "2000C";
        case LoopLevel::k2200C: return "2200C";
        case LoopLevel::k2000D: return "2000D";
        case LoopLevel::k2000E: return "2000E";
        case LoopLevel::k2200D: return "2200D";
        case LoopLevel::k2200E: return "2200E";
        case LoopLevel::k2220D: return "2220D";
        case LoopLevel::k2220E: return "2220E";
        default: return "";
    }
}

std::string LoopParser::ResponseNumber(int levelType) const {
    const ResponseCounters& counters = reader_.Counters();
    switch (levelType) {
        case kLevelTransmission: return std::to_string(counters.transmission);
        case kLevelReceiver: return std::to_string(counters.receiver);
        case kLevelProvider: return std::to_string(counters.provider);
        // Service lines carry the number of their claim; they have no counter of their own.
        case kLevelClaim:
        case kLevelPatientClaim:
        case kLevelServiceLine:
        case kLevelPatientServiceLine: return std::to_string(counters.claim);
        default: return {};
    }
}

// Takes the level and segment numbers as they stand now, so it has to be called before level_
// changes or the reader moves on.
void LoopParser::error_entry(const std::string& message) {
    errors_.WriteErrorEntry(reader_.FileSegmentNumber(), reader_.GroupSegmentNumber(),
                            reader_.GroupNumber(), std::string(LoopLevelName(level_)), message);
}

// For errors that end the load: the report is closed and no recovery follows. fail() leaves the
// report open, since load_response calls recover() and may go on parsing.
int LoopParser::structural_error(const std::string& message) {
    error_entry(message);
    errors_.CloseErrorReport();
    return kLoadStructure;
}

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
    // The search starts after the segment that caused the error, so that segment itself is not a
    // restart point.
    int result = read();
    if (result != kLoadRead) return result;
    const bool claim_level = level_ == LoopLevel::k2200D || level_ == LoopLevel::k2200E;
    for (;;) {
        const ShortTextCode id = identifier();
        bool stop = id == kHL || id == kST || id == kSE || (claim_level && id == kTRN);
        if (stop) {
            const ShortTextCode code = PackShortText(element(3));
            // ST and SE stop the search at any level. load_response then judges them: SE ends the
            // set, ST is a structural error.
            if (id == kST || id == kSE) return kLoadRead;
            switch (level_) {
                case LoopLevel::k2200E:
                case LoopLevel::k2200D:
                case LoopLevel::k2000E:
                case LoopLevel::k2000D: return kLoadRead;
                // The lower the broken level, the more HL codes can restart the parse. After an
                // error in 2000C an HL 22 is skipped, since it would hang below the broken
                // provider, but 19, 21 or 20 opens a fresh branch.
                case LoopLevel::k2000C:
                    if (code == k19 || code == k21 || code == k20) return kLoadRead;
                    break;
                case LoopLevel::k2000B:
                    if (code == k21 || code == k20) return kLoadRead;
                    break;
                case LoopLevel::k2000A:
                    if (code == k20) return kLoadRead;
                    break;
                // 2200A, 2200B and 2200C pass over every HL, so only ST, SE, a read error or the
                // end of the file ends their search.
                default: break;
            }
        }
        if (reader_.AtEnd()) return kLoadEndOfSet;
        result = read();
        if (result != kLoadRead) return result;
    }
}

// Stores up to ten STC segments and reads past the rest. On success the current segment is the
// first that is not an STC, which is why callers set already_read and do not read again.
int LoopParser::status_loop(int slot) {
    int index = 0;
    while (at(kSTC)) {
        if (index < static_cast<int>(kStatusRecordsPerSlot)) store_.StoreStatus(slot, index++, segment());
        int result = read();
        if (result != kLoadRead) return result;
    }
    return kLoadRead;
}

// Starts on the HL, whose code load_response has checked already. On a hand-over the reader stands
// on the first segment this block did not use, and the next block begins there.
LoopParser::Block LoopParser::source_block(int& levelType, int& result) {
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (!at(kNM1)) return fail("Expected NM1 2100A segment");
    // Marking waits until the NM1 is confirmed and comes before the store, so that a segment
    // stored from here on survives the clearing at the end of the load.
    store_.MarkForClearing(kClearFrom2000A);
    store_.StoreSegment(slot::kNM1_2100A, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (at(kPER)) {
        store_.StoreSegment(slot::kPER_2100A, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    // Only an acknowledgement has a transmission response. For other kinds a TRN here goes to
    // receiver_block, which rejects it because it expects an HL.
    if (at(kTRN) && envelope_.TransactionKind() == kKindAcknowledgement) {
        level_ = LoopLevel::k2200A;
        levelType = kLevelTransmission;
    } else {
        level_ = LoopLevel::k2000B;
    }
    return Block::kHandOver;
}

LoopParser::Block LoopParser::transmission_block(bool& already_read, int& result) {
    store_.MarkForClearing(kClearFrom2200A);
    store_.StoreSegment(slot::kTRN_2200A, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    // One DTP is required. Further ones are read too, and those with a qualifier other than 050 or
    // 009 are dropped.
    if (!at(kDTP)) return fail("Expected DTP 2000A");
    while (at(kDTP)) {
        const ShortTextCode qualifier = PackShortText(element(1));
        if (qualifier == k050) store_.StoreSegment(slot::kDTP050_2200A, segment());
        if (qualifier == k009) store_.StoreSegment(slot::kDTP009_2200A, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    // The loop has read one segment ahead; without the flag load_response would read again and
    // lose it.
    already_read = true;
    // A transmission response has no receiver, provider or claim, so values left by an earlier
    // response are emptied.
    store_.MarkForClearing(kClearBelow2200A);
    return Block::kComplete;
}

LoopParser::Block LoopParser::receiver_block(int& levelType, int& result) {
    // The check is needed for a hand-over from source_block, which sets 2000B without looking at
    // what comes next.
    if (!at(kHL)) return fail("Expected HL 2000B");
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (!at(kNM1)) return fail("Expected NM1 2100B");
    store_.MarkForClearing(kClearFrom2000B);
    store_.StoreSegment(slot::kNM1_2100B, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    // A TRN means that the receiver has a response of its own; otherwise the same pass goes on
    // down to the provider.
    if (at(kTRN)) {
        level_ = LoopLevel::k2200B;
        levelType = kLevelReceiver;
    } else {
        level_ = LoopLevel::k2000C;
    }
    return Block::kHandOver;
}

LoopParser::Block LoopParser::receiver_status_block(bool& already_read, int& result) {
    store_.MarkForClearing(kClearFrom2200B);
    store_.StoreSegment(slot::kTRN_2200B, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (!at(kSTC)) return fail("Expected STC 2000B");
    if ((result = status_loop(slot::kSTC_2200B)) != kLoadRead) return Block::kReadError;
    already_read = true;
    while (at(kQTY) || at(kAMT)) {
        // 90 or AA picks the quantity slot and YU or YY the amount slot; other qualifiers give -1,
        // and the segment is only read past.
        int target = at(kQTY) ? qualified_slot(element(1), kReceiverQuantities, slot::kQTY90_2200B)
                              : qualified_slot(element(1), kAmounts, slot::kAMTYU_2200B);
        if (target >= 0) store_.StoreSegment(target, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    store_.MarkForClearing(kClearBelow2200B);
    return Block::kComplete;
}

LoopParser::Block LoopParser::provider_block(int& levelType, int& result) {
    if (!at(kHL)) return fail("Expected HL 2000C");
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (!at(kNM1)) return fail("Expected NM1 2100C");
    store_.MarkForClearing(kClearFrom2000C);
    store_.StoreSegment(slot::kNM1_2100C, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    // A second NM1 is taken only with qualifier 1P. Any other one falls through to the 2000D
    // level, where the HL check of subscriber_block reports it.
    if (at(kNM1) && PackShortText(element(1)) == k1P) {
        store_.StoreSegment(slot::kNM1_2100C_2, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    if (at(kTRN)) {
        level_ = LoopLevel::k2200C;
        levelType = kLevelProvider;
    } else {
        level_ = LoopLevel::k2000D;
    }
    return Block::kHandOver;
}

// In a 277CA the provider's STC is situational: a provider trace without status is a
// provider response of its own, with an empty status block.
LoopParser::Block LoopParser::provider_status_block(bool& already_read, int& result) {
    store_.MarkForClearing(kClearFrom2200C);
    store_.StoreSegment(slot::kTRN_2200C, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (at(kSTC)) {
        if ((result = status_loop(slot::kSTC_2200C)) != kLoadRead) return Block::kReadError;
    } else if (envelope_.TransactionKind() != kKindAcknowledgement) {
        return fail("Expected STC 2000C");
    }
    // True on both ways here: status_loop, or the read after the TRN, has left the next segment
    // waiting.
    already_read = true;
    while (at(kREF) || at(kQTY) || at(kAMT)) {
        int target = -1;
        if (at(kREF)) {
            target = qualified_slot(element(1), kProviderReferences, slot::kREF0B_2200C);
        } else if (at(kQTY)) {
            target = qualified_slot(element(1), kProviderQuantities, slot::kQTYQA_2200C);
        } else {
            target = qualified_slot(element(1), kAmounts, slot::kAMTYU_2200C);
        }
        if (target >= 0) store_.StoreSegment(target, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    store_.MarkForClearing(kClearBelow2200C);
    return Block::kComplete;
}

LoopParser::Block LoopParser::subscriber_block(int& levelType, int& result) {
    // level_of_hierarchy lets both codes through and a hand-over from provider_block checks
    // neither, so the code is settled here.
    const ShortTextCode expected_code = envelope_.TransactionKind() == kKindAcknowledgement ? kPT : k22;
    if (!at(kHL) || PackShortText(element(3)) != expected_code) return fail("Expected HL 2000D");
    store_.MarkForClearing(kClearFrom2000D);
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (at(kDMG)) {
        store_.StoreSegment(slot::kDMG_2000D, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    if (!at(kNM1)) return fail("Expected NM1 2100D");
    store_.StoreSegment(slot::kNM1_2100D, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    // Here it is decided whose claim follows: an HL 23 opens a patient below the subscriber, while
    // a TRN starts the subscriber's own claim.
    if (at(kHL) && PackShortText(element(3)) == k23) {
        level_ = LoopLevel::k2000E;
    } else if (at(kTRN)) {
        level_ = LoopLevel::k2200D;
        levelType = kLevelClaim;
    } else {
        return fail("Unexpected Segment - Should be HL2000E or TRN2200D - " + std::string(reader_.Identifier()));
    }
    return Block::kHandOver;
}

LoopParser::Block LoopParser::patient_block(int& levelType, int& result) {
    // A patient level of its own means that the claim is not the subscriber's. Each load starts
    // with the flag set to true.
    subscriber_is_patient_ = false;
    store_.MarkForClearing(kClearFrom2000E);
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (at(kDMG)) {
        store_.StoreSegment(slot::kDMG_2000E, segment());
        if ((result = read()) != kLoadRead) return Block::kReadError;
    }
    if (!at(kNM1)) return fail("Expected NM1 2100E");
    store_.StoreSegment(slot::kNM1_2100E, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    // A patient level has to lead to a claim trace; there is no lower level it could hand over to
    // instead.
    if (!at(kTRN)) return fail("Expected TRN 2200E");
    level_ = LoopLevel::k2200E;
    levelType = kLevelPatientClaim;
    return Block::kHandOver;
}

// Serves both claim levels, which share the 2200D slots; level_ tells whether the claim is the
// subscriber's or the patient's. The REF and DTP segments after the status are left to
// load_response.
LoopParser::Block LoopParser::claim_block(bool& already_read, int& result) {
    store_.MarkForClearing(level_ == LoopLevel::k2200E ? kClearFrom2200E : kClearFrom2200D);
    store_.StoreSegment(slot::kTRN_2200D, segment());
    if ((result = read()) != kLoadRead) return Block::kReadError;
    if (!at(kSTC)) return fail("Expected STC 2000D/E");
    if ((result = status_loop(slot::kSTC_2200D)) != kLoadRead) return Block::kReadError;
    already_read = true;
    return Block::kComplete;
}

// The level blocks in their order; each block that ends by setting a new level hands over
// to the blocks after it in the same pass.
LoopParser::Block LoopParser::run_blocks(int& levelType, bool& complete, bool& already_read, int& result) {
    // Starts as kHandOver so that the first matching level runs. HL 20, 21, 19 and 22 followed by
    // a TRN pass the source, receiver, provider, subscriber and claim blocks in one call and give
    // one response; a later TRN enters at the claim block directly. The steps have to stay in this
    // order, since each hand-over goes to a level further down the list.
    Block block = Block::kHandOver;
    auto step = [&](LoopLevel level, auto&& run) {
        if (block == Block::kHandOver && level_ == level) block = run();
    };
    step(LoopLevel::k2000A, [&] { return source_block(levelType, result); });
    step(LoopLevel::k2200A, [&] { return transmission_block(already_read, result); });
    step(LoopLevel::k2000B, [&] { return receiver_block(levelType, result); });
    step(LoopLevel::k2200B, [&] { return receiver_status_block(already_read, result); });
    step(LoopLevel::k2000C, [&] { return provider_block(levelType, result); });
    step(LoopLevel::k2200C, [&] { return provider_status_block(already_read, result); });
    step(LoopLevel::k2000D, [&] { return subscriber_block(levelType, result); });
    step(LoopLevel::k2000E, [&] { return patient_block(levelType, result); });
    step(LoopLevel::k2200D, [&] { return claim_block(already_read, result); });
    step(LoopLevel::k2200E, [&] { return claim_block(already_read, result); });
    if (block == Block::kComplete) complete = true;
    return block;
}

// The parser marks slots for clearing as it enters levels; whatever no segment came for is
// emptied before the response is handed over.
int LoopParser::LoadResponse(bool peek, bool& complete, bool& serviceFollows, int& levelType) {
    // The clearing runs whatever the result, so that slots marked during a failed load do not keep
    // old texts.
    const int result = load_response(peek, complete, serviceFollows, levelType);
    store_.ClearMarkedSlots();
    return result;
}

int LoopParser::load_response(bool peek, bool& complete, bool& serviceFollows, int& levelType) {
    complete = false;
    serviceFollows = false;
    // Assumed until a patient level shows otherwise, in patient_block or on a TRN at 2200E below.
    subscriber_is_patient_ = true;
    bool recovered = false;
    if (reader_.AtEnd()) return kLoadEndOfSet;

    int result = kLoadRead;
    for (;;) {
        const ShortTextCode id = identifier();
        // A response can start only at an HL or a TRN. SE is the normal end of the set.
        if (id != kHL && id != kTRN) {
            result = id == kSE ? kLoadEndOfSet : structural_error("Expected HL or TRN Segment");
            break;
        }
        // A 2200 level stays for a TRN that continues it; so does a service line level,
        // whose claim a TRN continues (another claim of the same subscriber or patient).
        const bool service_level = level_ == LoopLevel::k2220D || level_ == LoopLevel::k2220E;
        if (!is_status_level(level_) && !service_level) level_ = LoopLevel::kNone;
        if (id == kHL) {
            level_ = level_of_hierarchy(PackShortText(element(3)));
        } else if (service_level) {
            // Goes back from the service lines to the claim level they belong to, 2220E to 2200E
            // and 2220D to 2200D, so that claim_block takes the TRN.
            level_ = level_ == LoopLevel::k2220E ? LoopLevel::k2200E : LoopLevel::k2200D;
            levelType = level_ == LoopLevel::k2200E ? kLevelPatientClaim : kLevelClaim;
        } else if (!is_status_level(level_)) {
            // A TRN with no level to continue is taken as a subscriber claim.
            level_ = LoopLevel::k2200D;
            levelType = kLevelClaim;
        }
        // A further claim of the same patient starts at its TRN and does not pass patient_block,
        // so the flag is set here too.
        if (level_ == LoopLevel::k2200E) subscriber_is_patient_ = false;
        if (level_ == LoopLevel::kNone) {
            result = structural_error("Unexpected Segment Encountered - " + std::string(reader_.Identifier()));
            break;
        }

        bool already_read = false;
        Block block = run_blocks(levelType, complete, already_read, result);
        if (block == Block::kReadError) break;
        if (block == Block::kFailed) {
            recovered = true;
            // On success the reader stands on an HL, TRN, ST or SE, which the next pass examines.
            // complete is still false, so the load goes on until a whole response is read or the
            // set ends.
            if ((result = recover()) != kLoadRead) break;
            continue;
        }

        // References of the response: REF and DTP segments after it.
        if (!already_read && (result = read()) != kLoadRead) break;
        while (at(kREF) || at(kDTP)) {
            if (at(kREF)) {
                int target = qualified_slot(element(1), kClaimReferences, slot::kREF1K_2200D);
                if (target >= 0) store_.StoreSegment(target, segment());
            } else {
                store_.StoreSegment(slot::kDTP_2200D, segment());
            }
            // This break leaves only the inner loop; the check after the loop leaves the outer
            // one.
            if ((result = read()) != kLoadRead) break;
        }
        if (result != kLoadRead) break;

        if (complete && is_status_level(level_)) {
            // Service lines: with peek the caller loads them one by one; otherwise they are
            // read here as the caller would, so that a file is valid or not whatever the mode,
            // and dropped. After a recovery the result is a failure anyway.
            if (at(kSVC)) {
                if (peek) {
                    // The SVC stays the current segment, where LoadServiceLine expects it.
                    serviceFollows = true;
                } else if (!recovered && (result = check_service_lines(levelType)) != kLoadRead) {
                    break;
                }
            }
        } else {
            while (at(kSVC) || at(kSTC) || at(kREF) || at(kDTP)) {
                if ((result = read()) != kLoadRead) break;
            }
            if (result != kLoadRead) break;
        }
        if (complete) break;
    }

    // complete decides here, not result, so a response is counted even when reading fails after
    // its status. in_set counts all kinds together.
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
    // After a recovery 0 and 1 both become 2, so the caller learns of the error even though a good
    // response was read or the set simply ended. Higher codes, such as 4 or the reader's 20, 24
    // and 28, stay as they are.
    if (recovered && result < kLoadRecovered) result = kLoadRecovered;
    return result;
}

}  // namespace statrep
