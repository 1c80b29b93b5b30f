// The HI writer of institutional claims: entries (qualifier, component separator, code
// and the components a kind of code carries) appended to an "HI" segment that is emitted
// when finished, or, for the kinds that have more codes than one segment takes, as soon
// as it holds twelve entries.
#pragma once

#include <cstddef>
#include <string_view>

#include "x12out/output.h"

namespace institutional {

// A diagnosis field: the code, and when the field is exactly eight characters long, the
// code in its first seven (trailing blanks removed) and the present-on-admission
// indicator in its eighth.
struct DiagnosisField {
    std::string_view code;
    std::string_view present_on_admission;  // empty when the field has no indicator
};
DiagnosisField split_diagnosis_field(std::string_view field);

class HiSegment {
public:
    // With split_after_twelve a full segment is emitted after its twelfth entry and the
    // next entry starts a new HI.
    HiSegment(x12out::Output& x12, bool split_after_twelve);
    HiSegment(const HiSegment&) = delete;
    HiSegment& operator=(const HiSegment&) = delete;

    // Every entry takes at most 20 characters of its code; a blank code makes no entry.
    // Each returns whether it made one.
    bool code(std::string_view qualifier, std::string_view code);
    // A diagnosis field: its code, then, when it carries an indicator, seven component
    // separators and the indicator (the entry's ninth component).
    bool diagnosis(std::string_view qualifier, std::string_view field);
    // The code, then "D8" and the date as two more components when the date is a calendar
    // date (blanks, zeros and impossible days leave them out).
    bool dated_code(std::string_view qualifier, std::string_view code, std::string_view date);
    // The code, "RD8" and the period from-through; a through-date that is blank or zeros is
    // the from-date. Only made when both are calendar dates, the from-date not after the
    // through-date.
    bool period_code(std::string_view qualifier, std::string_view code, std::string_view from,
                     std::string_view through);
    // The code and, after three component separators, the amount when it is not empty.
    bool valued_code(std::string_view qualifier, std::string_view code, std::string_view amount);

    // Emits what has been assembled (a segment without entries is not written).
    void finish();

private:
    bool begin_entry(std::string_view qualifier, std::string_view code);
    void end_entry();

    x12out::Output& x12_;
    bool split_after_twelve_;
    size_t entries_ = 0;  // entries of the segment being assembled
};

}  // namespace institutional
