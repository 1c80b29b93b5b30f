// The service lines of an institutional claim: every slot holding a line, in the records
// 50, then 60, then 61 of the claim, numbered from 1. The child records belong to the line
// record, so its adjudication rows are read once and every line of the record repeats its
// paperwork, providers and adjudication.
#include "institutional/service_lines.h"

#include "emc/field_value.h"
#include "institutional/claim_code_list.h"
#include "institutional/line_adjudication_table.h"
#include "institutional/line_providers.h"
#include "institutional/service_line.h"
#include "ub92/ub92_fields.h"

namespace institutional {

namespace {

void write_service_line(x12out::Output& x12, ClaimState& claim, const ServiceLine& line) {
    ++claim.line_number;
    LX_2400(x12, claim);
    SV2_2400(x12, claim, line);
    PWK_2400(x12, claim, line);
    DTP_2400(x12, claim, line);
    write_line_references(x12, claim, line);
    if (line.drug_item != 0) write_drug_identification(x12, claim, line);
    if (!x12.guide.is_4010()) write_line_provider_loops(x12, claim, line.item);
    write_line_adjudication(x12, claim, line);
}

}  // namespace

void write_service_lines(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue revenue_code;
    for (const LineRecordKind& kind : line_record_kinds()) {
        for (int item = claim.records.move_cursor(kind.number, ub92::RecordStore::kFirst); item != 0;
             item = claim.records.move_cursor(kind.number, ub92::RecordStore::kNext)) {
            ServiceLine line;
            line.item = item;
            line.kind = &kind;
            if (kind.has_drug_data)
                line.drug_item = claim.records.first_child(item, ub92::fields::r66::drug_code.record);
            bool adjudications_read = false;
            for (const ub92::LineSlotFields& slot : kind.slots) {
                claim.item_field(item, slot.revenue_code, revenue_code);
                if (!slot_holds_line(revenue_code.view())) continue;
                if (!adjudications_read) {
                    build_line_adjudications(claim, item, kind, claim.line_tables.adjudications);
                    adjudications_read = true;
                }
                line.slot = &slot;
                write_service_line(x12, claim, line);
            }
        }
    }
}

}  // namespace institutional
