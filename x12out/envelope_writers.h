// Writers of the 837 envelope: ISA/IEA, GS/GE, ST/SE, BHT and the 4010 transmission type
// REF, with their control numbers and counters. The values the input gives them arrive in
// header structures, so both converters use the same writers.
#pragma once

#include <ctime>
#include <string_view>

#include "x12out/output.h"

namespace x12out {

// Field values for ISA, as read (views that must outlive the call).
struct InterchangeHeader {
    std::string_view authorization;     // ISA02; ISA01 "03" when present, else "00"
    std::string_view security;          // ISA04; ISA03 "01" when present, else "00"
    std::string_view sender_qualifier;  // ISA05
    std::string_view sender;            // ISA06
    std::string_view receiver_qualifier;
    std::string_view receiver;
    std::string_view control_number;  // used when nine digits, else generated
    std::string_view acknowledgment;  // ISA14 "1" when it begins with "1", else "0"
    std::string_view usage;           // ISA15 "P" when it begins with "P", else "T"
};

struct GroupHeader {
    std::string_view sender;         // GS02, at most 15 characters
    std::string_view receiver;       // GS03
    std::string_view bht_reference;  // its leading digits with a sequence give GS06; without
                                     // them the plain group sequence does
};

struct TransactionHeader {
    std::string_view reference;  // BHT03; when blank, the transaction set control number
    std::string_view date;       // BHT04 when a calendar date, else the interchange date
    std::string_view time;       // BHT05 when a time of day, else the interchange time
};

void ISA_0000(Output& x12, const InterchangeHeader& header);
void GS_0000(Output& x12, const GroupHeader& header);
void ST_0000(Output& x12);
void BHT_0000(Output& x12, const TransactionHeader& header);
void REF_0000(Output& x12);  // transmission type, 4010 only
void SE_0000(Output& x12);
void GE_0000(Output& x12);
void IEA_0000(Output& x12);

// The generated interchange control number: day of the year (+500 from minute 1000 of
// the day), minute of the day modulo 1000, interchange counter modulo 1000, three digits
// each.
void generated_interchange_control_number(const std::tm& time, unsigned long counter, char (&out)[10]);

// The group control number for a BHT reference value; updates the group sequence and the
// previous BHT reference as GS does.
void next_group_control_number(EnvelopeCounters& envelope, std::string_view bht_reference);

}  // namespace x12out
