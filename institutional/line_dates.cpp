// DTP of an institutional service line: the 4010 assessment date, else the service dates
// as a single date or a range.
#include <cstdio>

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/service_line.h"
#include "segments/date_segments.h"
#include "segments/field_tests.h"

namespace institutional {

ServiceDateRange service_date_range(std::string_view from, std::string_view through) {
    ServiceDateRange range;
    from = emc::trim_both_ends(from).substr(0, 8);
    through = emc::trim_both_ends(through).substr(0, 8);
    if (segments::is_blank_or_zero_date(from)) return range;
    if (segments::is_blank_or_zero_date(through) || through == from) {
        range.value = from;
        return range;
    }
    char text[18];
    int size = std::snprintf(text, sizeof text, "%.*s-%.*s", static_cast<int>(from.size()), from.data(),
                             static_cast<int>(through.size()), through.data());
    range.format = "RD8";
    range.value = std::string_view(text, static_cast<size_t>(size));
    return range;
}

void DTP_2400(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line) {
    emc::FieldValue from, through;
    if (x12.guide.is_4010()) {
        claim.item_field(line.item, line.slot->assessment_date, from);
        if (!segments::is_blank_or_zero_date(from.view())) {
            std::string_view date = from.view();
            segments::DTP(x12, "866", "D8", date);
            return;
        }
    }
    claim.item_field(line.item, line.slot->service_date_from, from);
    claim.item_field(line.item, line.slot->service_date_through, through);
    ServiceDateRange range = service_date_range(from.view(), through.view());
    std::string_view date = range.value.view();
    segments::DTP(x12, "472", range.format, date);
}

}  // namespace institutional
