// The loop-position machine of one claim. The position names the last level written; a
// level is (re)opened when the position lies below it, so envelopes and the billing
// provider are shared by the claims that can share them.
#include "profconv/claim_loop.h"

#include "claimloops/billing_provider_loops.h"
#include "claimloops/claim_information.h"
#include "claimloops/claim_providers.h"
#include "claimloops/dental_segments.h"
#include "claimloops/other_payers.h"
#include "claimloops/patient_loops.h"
#include "claimloops/pay_to_provider.h"
#include "claimloops/payer_name.h"
#include "claimloops/responsible_party.h"
#include "claimloops/submitter_receiver.h"
#include "claimloops/subscriber_hierarchy.h"
#include "claimloops/subscriber_name.h"
#include "emc/billable_claim.h"
#include "emc/field_value.h"
#include "lineloops/line_providers.h"
#include "lineloops/service_line.h"
#include "profconv/envelope_headers.h"
#include "profconv/guide_selection.h"
#include "x12out/envelopes.h"

namespace profconv {

namespace {

using x12out::LoopLevel;

void open_header_loops(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.loop < LoopLevel::k1000) {
        x12.loop = LoopLevel::k1000;
        claimloops::write_submitter_receiver_loops(x12, claim);
    }
    if (x12.loop < LoopLevel::k2000A || claim.records.billing_provider_changed()) {
        x12.loop = LoopLevel::k2000A;
        claimloops::write_billing_provider_hierarchy(x12, claim);
        x12.loop = LoopLevel::k2010AA;
        claimloops::write_billing_provider_name_loop(x12, claim);
        x12.loop = LoopLevel::k2010AB;
        claimloops::write_pay_to_loop(x12, claim);
    }
}

void write_claim_body(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue value;
    claim.claim_level.clear();
    if (x12.loop != LoopLevel::k2000B) {
        x12.loop = LoopLevel::k2000B;
        claimloops::write_subscriber_hierarchy(x12, claim);
        claim.claim_secondary_ids.build_claim_level(claim.records);
        x12.loop = LoopLevel::k2010BA;
        claimloops::write_subscriber_name_loop(x12, claim);
        x12.loop = LoopLevel::k2010BB;
        claimloops::write_payer_name_loop(x12, claim);
        if (x12.guide.is_4010()) {
            x12.loop = LoopLevel::k2010BC;
            claimloops::write_responsible_party_loop(x12, claim);
        }
    }

    // Patient, when the patient is not the subscriber.
    if (x12.loop <= LoopLevel::k2010BC && !claim.claim_level.subscriber.patient_is_subscriber) {
        x12.loop = LoopLevel::k2000C;
        claimloops::write_patient_hierarchy(x12, claim);
        x12.loop = LoopLevel::k2010CA;
        claimloops::write_patient_name_loop(x12, claim);
    }

    x12.loop = LoopLevel::k2300;
    claim.providers.build(claim.records, x12.guide.is_4010());
    claimloops::write_claim_information_start(x12, claim);
    if (x12.guide.is_dental()) {
        claimloops::DN1_2300(x12, claim);
        claimloops::DN2_2300(x12, claim);
    }
    claimloops::write_claim_information_rest(x12, claim);
    x12.loop = LoopLevel::k2310;
    // The search over the lines whose result the claim's rendering provider loop reports.
    professional::DiscreteRendering rendering = lineloops::FindFirstDiscreteRendering(x12, claim);
    claimloops::write_claim_provider_loops(x12, claim, rendering);
    // The line providers compare with what the claim level reported.
    claim.line_loops.discrete_rendering = rendering;

    // Other subscribers: every DA0 up to the first one whose field 4 is empty.
    x12.loop = LoopLevel::k2320;
    claim.field(emc::fields::da0::payer_role, emc::ClaimTable::kFirst, value);
    while (!value.empty()) {
        if (value.at(0) == 'I') claimloops::write_other_payer_loops(x12, claim);
        claim.field(emc::fields::da0::payer_role, emc::ClaimTable::kNext, value);
    }

    // Service lines.
    claim.line_number = 1;
    x12.loop = LoopLevel::k2400;
    for (int line = claim.records.move_cursor(emc::FA0, emc::ClaimTable::kFirst); line != 0;
         line = claim.records.move_cursor(emc::FA0, emc::ClaimTable::kNext)) {
        claim.line_secondary_ids.build_line_level(claim.records);
        lineloops::write_service_line_loop(x12, claim);
        ++claim.line_number;
    }
}

// Breaks the claim's own records ask for, acted upon before the next claim.
void record_break_requests(professional::ClaimState& claim) {
    emc::FieldValue value;
    auto answered_yes = [&](emc::FieldRef ref) {
        claim.field(ref, value);
        return value.at(0) == 'Y';
    };
    x12out::TrailerBreakRequests requests;
    claim.field(emc::fields::za0::record_id, value);
    requests.file_trailer_found = value.at(0) == 'Z';
    claim.field(emc::fields::ya0::record_id, value);
    requests.batch_trailer_found = value.at(0) == 'Y';
    requests.new_interchange_after_file = answered_yes(emc::fields::aa0::new_interchange_after_file);
    requests.new_group_after_file = answered_yes(emc::fields::aa0::new_group_after_file);
    requests.new_group_after_batch = answered_yes(emc::fields::aa0::new_group_after_batch);
    requests.close_transaction_set = answered_yes(emc::fields::ca0::close_transaction_set);
    x12out::request_trailer_breaks(requests, claim.breaks);
}

}  // namespace

void convert_claim(x12out::Output& x12, professional::ClaimState& claim, EnvelopeHeaders& headers) {
    emc::FieldValue control_number;
    emc::require_billable_claim(claim.records.count(emc::FA0) > 0, claim.records.count(emc::DA0) > 0,
                                claimloops::patient_control_number(claim, control_number));
    select_guide(x12, claim);
    batch_control(x12, claim);
    x12out::open_envelopes(x12, headers);
    open_header_loops(x12, claim);
    write_claim_body(x12, claim);
    record_break_requests(claim);
}

}  // namespace profconv
