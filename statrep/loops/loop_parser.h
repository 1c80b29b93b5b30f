// The loop parser: walks the HL hierarchy of a 277 or 277CA transaction set and copies each
// response (a status loop with its TRN and STC segments), and each service line, into the
// response store, with recovery after segments out of order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "statrep/errors/run_errors.h"
#include "statrep/loops/response_store.h"
#include "statrep/reader/envelope.h"
#include "statrep/reader/segment_codes.h"
#include "statrep/reader/x12_reader.h"

namespace statrep {

// The level type of a response, owned by the caller and carried between calls.
enum LevelType : int {
    kLevelTransmission = 0,       // 2200A
    kLevelReceiver = 1,           // 2200B
    kLevelProvider = 2,           // 2200C
    kLevelClaim = 3,              // 2200D
    kLevelPatientClaim = 4,       // 2200E
    kLevelServiceLine = 5,        // 2220D
    kLevelPatientServiceLine = 6, // 2220E
};

// The current loop level of the parser; LoopLevelName gives its text ("" for kNone).
enum class LoopLevel : unsigned char {
    kNone, k2000A, k2200A, k2000B, k2200B, k2000C, k2200C, k2000D, k2000E, k2200D, k2200E, k2220D, k2220E,
};
std::string_view LoopLevelName(LoopLevel level);

// Results of LoadResponse and LoadServiceLine besides the reader's 20, 24 and 28.
enum LoadResult : int {
    kLoadRead = 0,         // a response or line was read; look at complete
    kLoadEndOfSet = 1,     // the current segment is the SE, or the file ended
    kLoadRecovered = 2,    // read after a recovery: a failure of the writer
    kLoadStructure = 4,    // a structural error that ends processing
};

class LoopParser {
public:
    LoopParser(X12Reader& reader, Envelope& envelope, ResponseStore& store, RunErrors& errors)
        : reader_(reader), envelope_(envelope), store_(store), errors_(errors) {}

    // Reads segments from the current one until one response is complete. With peek (report
    // mode) a claim followed by an SVC returns with serviceFollows true; otherwise the
    // service lines after a response are read and checked as LoadServiceLine reads them (a
    // fault gives its result) and dropped, so that every mode accepts the same files.
    int LoadResponse(bool peek, bool& complete, bool& serviceFollows, int& levelType);
    // Reads one 2220D or 2220E loop starting at its SVC.
    int LoadServiceLine(bool& complete, bool& serviceFollows, int& levelType);

    std::int32_t ResponsesInSet() const { return reader_.Counters().in_set; }
    void ResetResponsesInSet() { reader_.Counters().in_set = 0; }
    // The running counter of the level type as decimal text; service line types give the
    // claim counter, other values the empty text.
    std::string ResponseNumber(int levelType) const;
    // True unless the current response belongs to a patient (2000E) of the subscriber.
    bool SubscriberIsPatient() const { return subscriber_is_patient_; }
    std::string_view CurrentLoopLevel() const { return LoopLevelName(level_); }

private:
    // Outcome of one level block of a pass.
    enum class Block { kHandOver, kComplete, kFailed, kReadError };

    int read() { return reader_.ReadSegment(); }
    const TSegmentView& segment() const { return reader_.Segment(); }
    // The current segment's identifier packed by PackShortText, and whether it is `code`.
    ShortTextCode identifier() const { return reader_.IdentifierCode(); }
    bool at(ShortTextCode code) const { return reader_.IdentifierCode() == code; }
    std::string_view element(std::size_t index) const { return reader_.Element(index); }

    // LoadResponse and LoadServiceLine before the marked slots are cleared.
    int load_response(bool peek, bool& complete, bool& serviceFollows, int& levelType);
    int load_service_line(bool& complete, bool& serviceFollows, int& levelType);
    // Reads every service line from the current SVC on, keeping none; levelType is that of
    // the response they belong to. Result 0 (also when the set ends inside a line), 4 or a
    // reader's result.
    int check_service_lines(int levelType);

    void error_entry(const std::string& message);
    // Writes the entry of an error that ends processing and closes the error report file.
    int structural_error(const std::string& message);
    // Writes the entry of a recoverable error and keeps its message for the pass.
    Block fail(const std::string& message);
    int recover();

    // One pass of the level blocks from the current level; sets result on a read error.
    Block run_blocks(int& levelType, bool& complete, bool& already_read, int& result);
    Block source_block(int& levelType, int& result);
    Block transmission_block(bool& already_read, int& result);
    Block receiver_block(int& levelType, int& result);
    Block receiver_status_block(bool& already_read, int& result);
    Block provider_block(int& levelType, int& result);
    Block provider_status_block(bool& already_read, int& result);
    Block subscriber_block(int& levelType, int& result);
    Block patient_block(int& levelType, int& result);
    Block claim_block(bool& already_read, int& result);
    // Stores up to ten STC segments into the slot; stops at the first read failure.
    int status_loop(int slot);

    X12Reader& reader_;
    Envelope& envelope_;
    ResponseStore& store_;
    RunErrors& errors_;

    LoopLevel level_ = LoopLevel::kNone;
    bool subscriber_is_patient_ = true;
};

}  // namespace statrep
