// Envelope validation of a 277: which groups and transaction sets are processed, the
// envelope values the writers print, and the transaction kind.
#pragma once

#include <string>

#include "statrep/errors/run_errors.h"
#include "statrep/reader/x12_reader.h"

namespace statrep {

enum TransactionKind : int {
    kKindNone = 0,
    kKindStatusResponse = 1,
    kKindAcknowledgement = 2,
    kKindInformationNO = 3,  // BHT06 "NO" of a set that was not accepted
    kKindInformationRQ = 4,  // BHT06 "RQ" of a set that was not accepted
};

// Why the last group or set that a check did not accept is skipped.
enum class SkipCause : unsigned char {
    kNone,
    kGroupNotClaimStatus,      // GS01 is not "HN"
    kSetNot277,                // ST01 is not "277"
    kSetNotStatusResponse,     // a status response group, but BHT01/02/06 are not 0010/08/DG
    kSetNotAcknowledgement,    // an acknowledgement group, but BHT01/02/06 are not 0085/08/TH
    kSetWithoutVersion,        // no GS08 of a 277 guide has been accepted yet
    kSetAfterInformationItem,  // an earlier set (BHT06 "NO" or "RQ") made the kind 3 or 4
};

class Envelope {
public:
    Envelope(X12Reader& reader, RunErrors& errors) : reader_(reader), errors_(errors) {}

    // The current segment is the GS / ST / BHT. Result 0 or 12; accepted tells whether the
    // group or set is processed.
    int CheckFunctionalGroup(bool& accepted);
    int CheckTransactionSet(bool& accepted);
    int CheckBeginningSegment(bool& accepted);

    int TransactionKind() const { return kind_; }
    // "Status Response", "Acknowledgement" or "Information Item"; empty for kind 0.
    std::string KindWord() const;
    bool Version4010() const { return version_4010_; }
    // Why the check that returned accepted false last did not accept its group or set.
    SkipCause LastSkipCause() const { return skip_cause_; }

    const std::string& InterchangeControlNumber() const { return reader_.InterchangeControlNumber(); }
    const std::string& SenderCode() const { return sender_code_; }
    const std::string& ReceiverCode() const { return receiver_code_; }
    const std::string& GroupDate() const { return group_date_; }
    const std::string& GroupTime() const { return group_time_; }
    const std::string& GroupControlNumber() const { return group_control_number_; }
    const std::string& VersionIdentifier() const { return version_identifier_; }
    const std::string& TransactionSetControlNumber() const { return set_control_number_; }

private:
    int invalid(const char* reason);

    X12Reader& reader_;
    RunErrors& errors_;
    int kind_ = kKindNone;
    bool version_4010_ = false;
    SkipCause skip_cause_ = SkipCause::kNone;
    std::string sender_code_;
    std::string receiver_code_;
    std::string group_date_;
    std::string group_time_;
    std::string group_control_number_;
    std::string version_identifier_;
    std::string set_control_number_;
};

// A calendar date CCYYMMDD (year 1 to 9999) and a time HHMM, exactly 8 and 4 digits.
bool IsValidGroupDate(const std::string& text);
bool IsValidGroupTime(const std::string& text);

}  // namespace statrep
