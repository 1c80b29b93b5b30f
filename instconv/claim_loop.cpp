// The loop-position machine of one institutional claim. The position names the last level
// written; a level is (re)opened when the position lies below it, so envelopes and the
// billing provider are shared by the claims that can share them.
#include "instconv/claim_loop.h"

#include "emc/billable_claim.h"
#include "instconv/guide_selection.h"
#include "institutional/billing_provider_loops.h"
#include "institutional/claim_information.h"
#include "institutional/claim_providers.h"
#include "institutional/line_records.h"
#include "institutional/other_payers.h"
#include "institutional/patient_loops.h"
#include "institutional/service_lines.h"
#include "institutional/submitter_receiver.h"
#include "institutional/subscriber_loops.h"
#include "x12out/envelopes.h"

namespace instconv {

namespace {

using x12out::LoopLevel;
namespace r01 = ub92::fields::r01;

void open_header_loops(x12out::Output& x12, institutional::ClaimState& claim) {
    if (x12.loop < LoopLevel::k1000) {
        x12.loop = LoopLevel::k1000;
        institutional::write_submitter_receiver_loops(x12, claim);
    }
    if (x12.loop < LoopLevel::k2000A || claim.records.billing_provider_changed()) {
        x12.loop = LoopLevel::k2000A;
        institutional::write_billing_provider_loops(x12, claim);
    }
}

bool is_patient_the_subscriber(institutional::ClaimState& claim) {
    emc::FieldValue relationship;
    claim.field(ub92::fields::r30::patient_relationship, relationship);
    return relationship.view() == "18";
}

void write_claim_body(x12out::Output& x12, institutional::ClaimState& claim) {
    claim.payer = ub92::choose_payer(claim.records);
    claim.payer_sequence = claim.payer.sequence;

    x12.loop = LoopLevel::k2000B;
    institutional::write_subscriber_loops(x12, claim);
    x12.loop = LoopLevel::k2010BB;
    if (!is_patient_the_subscriber(claim)) {
        x12.loop = LoopLevel::k2000C;
        institutional::write_patient_loops(x12, claim);
    }

    x12.loop = LoopLevel::k2300;
    institutional::write_claim_information(x12, claim);
    x12.loop = LoopLevel::k2310;
    institutional::write_claim_provider_loops(x12, claim);
    x12.loop = LoopLevel::k2320;
    institutional::write_other_payer_loops(x12, claim);
    x12.loop = LoopLevel::k2400;
    institutional::write_service_lines(x12, claim);
}

// Breaks the claim's own records ask for, acted upon before the next claim.
void record_break_requests(institutional::ClaimState& claim) {
    emc::FieldValue value;
    auto answered_yes = [&](ub92::FieldRef ref) {
        claim.field(ref, value);
        return value.at(0) == 'Y';
    };
    x12out::TrailerBreakRequests requests;
    claim.field(ub92::fields::r99::record_number, value);
    requests.file_trailer_found = !value.empty();
    claim.field(ub92::fields::r95::record_number, value);
    requests.batch_trailer_found = !value.empty();
    requests.new_interchange_after_file = answered_yes(r01::new_interchange_after_file);
    requests.new_group_after_file = answered_yes(r01::new_group_after_file);
    requests.new_group_after_batch = answered_yes(r01::new_group_after_batch);
    requests.close_transaction_set = answered_yes(ub92::fields::r20::close_transaction_set);
    x12out::request_trailer_breaks(requests, claim.breaks);
}

// A claim needs a service line record of a kind the line writers read and a payer record.
void require_billable_claim(institutional::ClaimState& claim) {
    bool has_service_line = false;
    for (const institutional::LineRecordKind& kind : institutional::line_record_kinds()) {
        if (claim.records.count(kind.number) > 0) has_service_line = true;
    }
    emc::FieldValue control_number;
    emc::require_billable_claim(has_service_line, claim.records.count(30) > 0,
                                institutional::patient_control_number(claim, control_number));
}

}  // namespace

void convert_claim(x12out::Output& x12, institutional::ClaimState& claim, EnvelopeHeaders& headers) {
    require_billable_claim(claim);
    claim.begin_claim();
    select_guide(x12, claim);
    batch_control(x12, claim);
    x12out::open_envelopes(x12, headers);
    open_header_loops(x12, claim);
    write_claim_body(x12, claim);
    record_break_requests(claim);
}

}  // namespace instconv
