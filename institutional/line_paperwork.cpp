// PWK of an institutional service line, from the paperwork children of its line record:
// every line of the record repeats them.
#include "emc/field_value.h"
#include "institutional/service_line.h"
#include "segments/paperwork_segment.h"

namespace institutional {

namespace {
constexpr int kMaxPaperwork = 11;
}  // namespace

void PWK_2400(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line) {
    const PaperworkRefs& f = line.kind->paperwork;
    emc::FieldValue kind, report_type, transmission_code, id_qualifier, control_number;
    // Every paperwork child counts towards the eleven, written or not.
    int paperwork = 0;
    for (int item = claim.records.first_child(line.item, f.kind.record); item != 0 && paperwork < kMaxPaperwork;
         item = claim.records.next_sibling(item)) {
        claim.item_field(item, f.kind, kind);
        if (kind.view() != "PWK") continue;
        ++paperwork;
        claim.item_field(item, f.report_type, report_type);
        claim.item_field(item, f.transmission_code, transmission_code);
        claim.item_field(item, f.id_qualifier, id_qualifier);
        claim.item_field(item, f.text, control_number);
        segments::PWK(x12,
                      {report_type.view(), transmission_code.view(), id_qualifier.view(), control_number.view(), {}});
    }
}

}  // namespace institutional
