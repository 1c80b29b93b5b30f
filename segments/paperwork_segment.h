// The PWK paperwork segment of a claim or a service line, written from one attachment
// record of either converter.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// The attachment fields as read: report type, transmission code, identification code
// qualifier, attachment control number and (4010 institutional claims only) description.
struct PaperworkFields {
    std::string_view report_type;
    std::string_view transmission_code;
    std::string_view id_qualifier;
    std::string_view control_number;
    std::string_view description;
};

// PWK01 the report type and PWK02 the transmission code (at most 2 each); PWK03 and PWK04
// empty; when the control number is not blank, PWK05 the qualifier ("AC" when blank, at
// most 2) and PWK06 the control number (at most 80), else both empty; PWK07 the
// description (at most 80). Nothing is written for a report type or a transmission code
// alone (minimum 7).
void PWK(x12out::Output& x12, const PaperworkFields& fields);

}  // namespace segments
