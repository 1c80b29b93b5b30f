// The loop-position machine of one claim. The position names the last level written; a
// level is (re)opened when the position lies below it, so envelopes and the billing
// provider are shared by the claims that can share them.
#include "profconv/claim_loop.h"

#include "claimloops/billing_provider_loops.h"
#include "claimloops/claim_information.h"
#include "claimloops/claim_providers.h"
#include "claimloops/dental_segments.h"
#include "claimloops/other_payers.h"
#include "claimloops/pay_to_provider.h"
#include "claimloops/patient_loops.h"
#include "claimloops/payer_name.h"
#include "claimloops/responsible_party.h"
#include "claimloops/submitter_receiver.h"
#include "claimloops/subscriber_hierarchy.h"
#include "claimloops/subscriber_name.h"
#include "emc/field_value.h"
#include "lineloops/line_providers.h"
#include "lineloops/service_line.h"
#include "x12out/envelope_writers.h"
#include "x12out/guide_selection.h"

namespace profconv {

namespace {

using x12out::ConverterContext;

void open_envelopes(ConverterContext& ctx) {
    emc::FieldValue value;
    if (ctx.loop.text() == "0000  ") {
        emc::FieldValue sender_qualifier, receiver_qualifier;
        ctx.field(emc::AA0, 0, 35, sender_qualifier);
        ctx.field(emc::AA0, 0, 36, receiver_qualifier);
        x12out::ISA_0000(ctx, sender_qualifier.empty() ? "ZZ" : sender_qualifier.view(),
                         receiver_qualifier.empty() ? "ZZ" : receiver_qualifier.view());
        ctx.loop.set("0001  ");
    }
    if (ctx.loop.below("0010  ")) {
        ctx.loop.set("0010  ");
        x12out::GS_0000(ctx);
    }
    if (ctx.loop.below("0020  ")) {
        ctx.loop.set("0020  ");
        x12out::ST_0000(ctx);
        x12out::BHT_0000(ctx);
        if (ctx.mode.mode_4010) x12out::REF_0000(ctx);
    }
}

void open_header_loops(ConverterContext& ctx) {
    if (ctx.loop.below("1000  ")) {
        ctx.loop.set("1000  ");
        claimloops::write_submitter_receiver_loops(ctx);
    }
    if (ctx.loop.level_below("2000A") || ctx.claim.billing_provider_changed()) {
        ctx.loop.set("2000A ");
        claimloops::write_billing_provider_hierarchy(ctx);
        ctx.loop.set("2010AA");
        claimloops::write_billing_provider_name_loop(ctx);
        ctx.loop.set("2010AB");
        claimloops::write_pay_to_loop(ctx);
    }
}

void write_claim_body(ConverterContext& ctx) {
    emc::FieldValue value;
    ctx.claim_state.clear();
    if (ctx.loop.level() != "2000B") {
        ctx.loop.set("2000B ");
        claimloops::write_subscriber_hierarchy(ctx);
        ctx.claim_secondary_ids.build_claim_level(ctx.claim);
        ctx.loop.set("2010BA");
        claimloops::write_subscriber_name_loop(ctx);
        ctx.loop.set("2010BB");
        claimloops::write_payer_name_loop(ctx);
        if (ctx.mode.mode_4010) {
            ctx.loop.set("2010BC");
            claimloops::write_responsible_party_loop(ctx);
        }
    }

    // Patient, when the patient is not the subscriber.
    if (!ctx.loop.level_above("2010B") && !ctx.claim_state.subscriber.patient_is_subscriber) {
        ctx.loop.set("2000C ");
        claimloops::write_patient_hierarchy(ctx);
        ctx.loop.set("2010CA");
        claimloops::write_patient_name_loop(ctx);
    }

    ctx.loop.set("2300  ");
    ctx.providers.build(ctx.claim, ctx.mode.mode_4010);
    claimloops::write_claim_information_start(ctx);
    if (ctx.mode.dental) {
        claimloops::DN1_2300(ctx);
        claimloops::DN2_2300(ctx);
    }
    claimloops::write_claim_information_rest(ctx);
    ctx.loop.set("2310  ");
    // The search over the lines whose result the claim's rendering provider loop reports.
    lineloops::FindFirstDiscreteRendering(ctx);
    claimloops::write_claim_provider_loops(ctx);

    // Other subscribers: every DA0 up to the first one whose field 4 is empty.
    ctx.loop.set("2320  ");
    ctx.field(emc::DA0, emc::ClaimTable::kFirst, 4, value);
    while (!value.empty()) {
        if (value.at(0) == 'I') claimloops::write_other_payer_loops(ctx);
        ctx.field(emc::DA0, emc::ClaimTable::kNext, 4, value);
    }

    // Service lines.
    ctx.line_number = 1;
    ctx.loop.set("2400  ");
    for (int line = ctx.claim.move_cursor(emc::FA0, emc::ClaimTable::kFirst); line != 0;
         line = ctx.claim.move_cursor(emc::FA0, emc::ClaimTable::kNext)) {
        ctx.line_secondary_ids.build_line_level(ctx.claim);
        lineloops::write_service_line_loop(ctx);
        ++ctx.line_number;
    }
}

// Breaks the claim's own records ask for, acted upon before the next claim.
void record_break_requests(ConverterContext& ctx) {
    ctx.breaks.clear();
    emc::FieldValue new_interchange, new_group, new_group_per_batch, trailer;
    ctx.field(emc::AA0, 0, 41, new_interchange);
    ctx.field(emc::AA0, 0, 42, new_group);
    ctx.field(emc::ZA0, 0, 1, trailer);
    if ((new_interchange.at(0) == 'Y' || new_group.at(0) == 'Y') && trailer.at(0) == 'Z') {
        if (new_interchange.at(0) == 'Y') {
            ctx.breaks.new_interchange = true;
        } else {
            ctx.breaks.new_group = true;
        }
    }
    ctx.field(emc::AA0, 0, 43, new_group_per_batch);
    ctx.field(emc::YA0, 0, 1, trailer);
    if (new_group_per_batch.at(0) == 'Y' && trailer.at(0) == 'Y') ctx.breaks.new_group = true;
    ctx.field(emc::CA0, 0, 40, trailer);
    if (trailer.at(0) == 'Y') ctx.breaks.new_transaction = true;
}

}  // namespace

void convert_claim(ConverterContext& ctx) {
    x12out::select_guide(ctx);
    x12out::batch_control(ctx);
    open_envelopes(ctx);
    open_header_loops(ctx);
    write_claim_body(ctx);
    record_break_requests(ctx);
}

}  // namespace profconv
