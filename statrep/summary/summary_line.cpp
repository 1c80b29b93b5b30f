// The summary line of one file in directory summary mode.
#include "statrep/summary/summary_line.h"

#include "statrep/text/field_text.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

std::string SummaryLine(const FileSummary& summary, const std::string& name) {
    // The order of this list is the column order of the line. Each all-levels count is a sum,
    // widened to 64 bits first so that two large counts cannot overflow: 2 and 3 give the columns
    // 2 and 5.
    const std::string fields[] = {
        summary.group_date,
        summary.group_time,
        summary.sender_code,
        summary.receiver_code,
        summary.interchange_control_number,
        summary.group_control_number,
        summary.set_control_number,
        DecimalText(summary.status_claim),
        DecimalText(std::int64_t{summary.status_claim} + summary.status_other),
        DecimalText(summary.ack_claim),
        DecimalText(std::int64_t{summary.ack_claim} + summary.ack_other),
        UpperCaseAscii(name),
    };
    std::string line;
    for (const std::string& field : fields) {
        // Comparing addresses finds the first field only because the loop binds by reference. An
        // empty field still gets its separator.
        if (&field != &fields[0]) line += kFieldSeparator;
        line += FieldText(field);
    }
    return line;
}

}  // namespace statrep
