// The claim's date of service and the code list it decides.
#include "institutional/claim_code_list.h"

#include <span>

#include "emc/field_value.h"
#include "institutional/line_records.h"
#include "institutional/record_walk.h"

namespace institutional {

bool slot_holds_line(std::string_view revenue_code) {
    size_t at = 0;
    while (at < revenue_code.size() && (revenue_code[at] == ' ' || revenue_code[at] == '\t')) ++at;
    if (at < revenue_code.size() && (revenue_code[at] == '+' || revenue_code[at] == '-')) ++at;
    for (; at < revenue_code.size() && revenue_code[at] >= '0' && revenue_code[at] <= '9'; ++at) {
        if (revenue_code[at] != '0') return true;
    }
    return false;
}

namespace {

void offer_line_dates(ClaimState& claim, int number, std::span<const ub92::LineSlotFields> slots,
                      segments::EarliestServiceDate& earliest) {
    emc::FieldValue value;
    for_each_record(claim.records, number, [&](int item) {
        for (const ub92::LineSlotFields& slot : slots) {
            claim.item_field(item, slot.revenue_code, value);
            if (!slot_holds_line(value.view())) continue;
            claim.item_field(item, slot.service_date_from, value);
            earliest.offer(value.view());
        }
    });
}

}  // namespace

segments::EarliestServiceDate claim_service_date(ClaimState& claim) {
    segments::EarliestServiceDate earliest;
    emc::FieldValue statement_from;
    claim.field(ub92::fields::r20::statement_from, statement_from);
    earliest.offer(statement_from.view());
    if (earliest.found()) return earliest;
    for (const LineRecordKind& kind : line_record_kinds()) offer_line_dates(claim, kind.number, kind.slots, earliest);
    return earliest;
}

const segments::DiagnosisQualifiers& claim_diagnosis_qualifiers(const x12out::Guide& guide, ClaimState& claim) {
    if (guide.is_4010()) return segments::diagnosis_qualifiers(segments::DiagnosisCodeList::kIcd9);
    return segments::diagnosis_qualifiers(segments::diagnosis_code_list(false, claim_service_date(claim)));
}

}  // namespace institutional
