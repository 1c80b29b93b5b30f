// The GS, ST and BHT checks of envelope validation, with the group date and time they accept.
#include "statrep/reader/envelope.h"

#include <array>

namespace statrep {

namespace {

// An empty text passes, because the loop finds nothing to refuse; both callers therefore compare
// the length first.
bool all_digits(const std::string& text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The range must already be known to hold digits only: std::stoi throws when it finds no number
// and would accept a sign or leading blanks. The callers pass at most four digits, so the value
// fits an int.
int number_at(const std::string& text, size_t pos, size_t length) {
    return std::stoi(text.substr(pos, length));
}

}  // namespace

bool IsValidGroupDate(const std::string& text) {
    if (text.size() != 8 || !all_digits(text)) return false;
    int year = number_at(text, 0, 4);
    int month = number_at(text, 4, 2);
    int day = number_at(text, 6, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A century year is a leap year only when 400 divides it: 20000229 passes, while 19000229 is
    // refused because February keeps 28 days. The month was range-checked above, so the table
    // index stays within 0 to 11.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int days = kDays[static_cast<size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
    return day <= days;
}

bool IsValidGroupTime(const std::string& text) {
    if (text.size() != 4 || !all_digits(text)) return false;
    return number_at(text, 0, 2) <= 23 && number_at(text, 2, 2) <= 59;
}

int Envelope::invalid(const char* reason) {
    return errors_.Fail(kExitInvalidFile,
                        "Input file '" + reader_.InputName() + "' is not a valid ANSI-277 " + reason);
}

std::string Envelope::KindWord() const {
    switch (kind_) {
        case kKindStatusResponse: return "Status Response";
        case kKindAcknowledgement: return "Acknowledgement";
        case kKindInformationNO:
        case kKindInformationRQ: return "Information Item";
        default: return {};
    }
}

// Failure and refusal are separate outcomes. A segment other than GS gives an error result, while
// a group that is not "HN" gives success with accepted false and leaves the sender, date, version
// and kind of the last accepted group in place.
int Envelope::CheckFunctionalGroup(bool& accepted) {
    const TSegmentView& gs = reader_.Segment();
    accepted = false;
    if (gs.Fields[0] != "GS") return invalid("file (invalid or missing GS segment)");
    accepted = gs.Fields[1] == "HN";
    if (!accepted) skip_cause_ = SkipCause::kGroupNotClaimStatus;
    int result = kExitSuccess;
    if (accepted) {
        sender_code_ = gs.Fields[2];
        receiver_code_ = gs.Fields[3];
        group_date_ = gs.Fields[4];
        // Only hours and minutes are kept, so 12304559 becomes 1230; a text shorter than four
        // characters stays short and fails the length test.
        group_time_ = gs.Fields[5].substr(0, 4);
        if (!IsValidGroupDate(group_date_) || !IsValidGroupTime(group_time_)) {
            result = invalid("file (invalid GS segment date/time)");
        }
        group_control_number_ = gs.Fields[6];
        version_identifier_ = gs.Fields[8];
        // A version outside these lists changes neither kind_ nor version_4010_, so the sets of
        // this group are judged by the kind left from before, or refused if that is still
        // kKindNone.
        const std::string& v = version_identifier_;
        if (v == "004010X093" || v == "004010X093A1") {
            kind_ = kKindStatusResponse;
            version_4010_ = true;
        } else if (v == "005010X212" || v == "005010X212A1") {
            kind_ = kKindStatusResponse;
            version_4010_ = false;
        } else if (v == "005010X214" || v == "005010X214A1") {
            kind_ = kKindAcknowledgement;
            version_4010_ = false;
        }
    }
    // This also runs for a group that is about to be skipped, but not after a date or time
    // failure.
    if (result == kExitSuccess) reader_.StartGroup();
    return result;
}

int Envelope::CheckTransactionSet(bool& accepted) {
    const TSegmentView& st = reader_.Segment();
    accepted = false;
    if (st.Fields[0] != "ST") return invalid("file (invalid or missing ST segment)");
    accepted = st.Fields[1] == "277";
    // A set that is not a 277 leaves the number of the last 277 set in place.
    if (accepted) set_control_number_ = st.Fields[2];
    if (!accepted) skip_cause_ = SkipCause::kSetNot277;
    return kExitSuccess;
}

int Envelope::CheckBeginningSegment(bool& accepted) {
    const TSegmentView& bht = reader_.Segment();
    accepted = false;
    if (bht.Fields[0] != "BHT") return invalid("file (invalid or missing BHT segment)");
    const std::string_view purpose = bht.Fields[2];
    const std::string_view type = bht.Fields[6];
    if (kind_ == kKindStatusResponse) {
        accepted = bht.Fields[1] == "0010" && purpose == "08" && type == "DG";
    } else if (kind_ == kKindAcknowledgement) {
        accepted = bht.Fields[1] == "0085" && purpose == "08" && type == "TH";
    }
    if (!accepted) {
        // The kind the set was judged by, before this BHT changes it.
        skip_cause_ = kind_ == kKindStatusResponse    ? SkipCause::kSetNotStatusResponse
                      : kind_ == kKindAcknowledgement ? SkipCause::kSetNotAcknowledgement
                      : kind_ == kKindNone            ? SkipCause::kSetWithoutVersion
                                                      : SkipCause::kSetAfterInformationItem;
        // The new kind outlasts this set. With kind 3 or 4 neither branch above can accept, so
        // even a later 0010/08/DG set is skipped until an "HN" group with a listed version sets
        // the kind again.
        if (type == "NO") kind_ = kKindInformationNO;
        if (type == "RQ") kind_ = kKindInformationRQ;
    }
    return kExitSuccess;
}

}  // namespace statrep
