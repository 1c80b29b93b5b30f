// PWK, K3 and NTE from the claim's supplement records (26), in record order, and the NTE
// "ADD" that carries the claim trailer's remarks.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/claim_information.h"
#include "institutional/record_walk.h"
#include "segments/field_tests.h"
#include "segments/paperwork_segment.h"

namespace institutional {

namespace fields = ub92::fields;

namespace {

// Calls write(item) for each record 26 whose kind (field 4) is the given one.
template <typename Write>
void for_each_supplement(ClaimState& claim, std::string_view kind, Write write) {
    emc::FieldValue value;
    for_each_record(claim.records, 26, [&](int item) {
        claim.item_field(item, fields::r26::kind, value);
        if (value.view() == kind) write(item);
    });
}

}  // namespace

void PWK_2300(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue report_type, transmission_code, id_qualifier, control_number, description;
    for_each_supplement(claim, "PWK", [&](int item) {
        claim.item_field(item, fields::r26::report_type, report_type);
        claim.item_field(item, fields::r26::transmission_code, transmission_code);
        claim.item_field(item, fields::r26::id_qualifier, id_qualifier);
        claim.item_field(item, fields::r26::text, control_number);
        description.clear();
        if (x12.guide.is_4010()) claim.item_field(item, fields::r26::description, description);
        segments::PWK(x12, {report_type, transmission_code, id_qualifier, control_number, description});
    });
}

void K3_2300(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue text;
    for_each_supplement(claim, "K3", [&](int item) {
        claim.item_field(item, fields::r26::text, text);
        x12.segment.begin("K3");
        x12.segment.element(text.view(), 80);
        x12.emit(1, 3);
    });
}

void NTE_2300(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue reference, text;
    for_each_supplement(claim, "NTE", [&](int item) {
        claim.item_field(item, fields::r26::note_reference, reference);
        claim.item_field(item, fields::r26::text, text);
        x12.segment.begin("NTE");
        x12.segment.element(reference.view(), 3);
        x12.segment.element(text.view(), 80);
        x12.emit(1, 8);
    });

    // The remarks: only their first 80 characters are written.
    claim.field(fields::r90::remarks, text);
    if (segments::is_blank(text.view())) return;
    x12.segment.begin("NTE");
    x12.segment.element("ADD");
    x12.segment.element(emc::trim_trailing_blanks(text.view().substr(0, 80)));
    x12.emit(1, 9);
}

}  // namespace institutional
