// The claim dates of loop 2300: discharge hour (DTP 096), statement period (DTP 434) and
// admission date and hour (DTP 435), through the institutional date rule.
#include "emc/field_value.h"
#include "institutional/claim_information.h"
#include "segments/date_segments.h"
#include "segments/field_tests.h"

namespace institutional {

namespace fields = ub92::fields;

namespace {

// DTP 096: the discharge hour with minutes "01"; a blank hour leaves "01", too short for TM.
void discharge_hour(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue hour;
    claim.field(fields::r20::discharge_hour, hour);
    segments::DTP_resolving_format(x12, "096", "TM", segments::JoinedDate(hour.view(), "01", {}).view());
}

// DTP 434: from-date, "-", through-date; under 5010 a missing through-date is the from-date.
void statement_period(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue from, through;
    claim.field(fields::r20::statement_from, from);
    claim.field(fields::r20::statement_through, through);
    std::string_view through_date = through.view();
    if (!x12.guide.is_4010() && (segments::is_blank(through_date) || through_date == "00000000")) {
        through_date = from.view();
    }
    segments::DTP_resolving_format(x12, "434", "RD8-D8", segments::JoinedDate(from.view(), "-", through_date).view());
}

// DTP 435: the admission date, with its hour and minutes "01" as DT when an hour is given
// (under 4010 a blank hour is "00"), else as D8.
void admission(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue date, hour;
    claim.field(fields::r20::admission_date, date);
    claim.field(fields::r20::admission_hour, hour);
    std::string_view admission_hour = hour.view();
    if (x12.guide.is_4010() && segments::is_blank(admission_hour)) admission_hour = "00";
    if (segments::is_blank(admission_hour)) {
        segments::DTP_resolving_format(x12, "435", "D8", date.view());
        return;
    }
    segments::JoinedDate date_hour(date.view(), admission_hour, "01");
    segments::DTP_resolving_format(x12, "435", "DT", date_hour.view());
}

}  // namespace

void DTP_2300_claim_dates(x12out::Output& x12, ClaimState& claim) {
    discharge_hour(x12, claim);
    statement_period(x12, claim);
    admission(x12, claim);
}

}  // namespace institutional
