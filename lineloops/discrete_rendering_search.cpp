// FindFirstDiscreteRendering: the first service line whose rendering provider the claim
// level must report, because a line forces it or because it is neither the billing
// provider nor the pay-to provider.
#include <cstdio>

#include "emc/trace_switches.h"
#include "lineloops/line_providers.h"
#include "professional/yes_flags.h"

namespace lineloops {

namespace {

// NM1 texts are compared from their third element on: after "NM1", the separator, the
// two-character entity code and the separator.
constexpr size_t kComparedFrom = 7;

bool same_provider_name(std::string_view line_nm1, std::string_view kept_nm1) {
    if (line_nm1.size() < kComparedFrom || kept_nm1.size() < kComparedFrom) return false;
    return line_nm1.substr(kComparedFrom) == kept_nm1.substr(kComparedFrom);
}

void trace_exit(const char* reason) {
    if constexpr (emc::kTraceEnabled) std::fprintf(stderr, "Exit FindFirstDiscreteRendering - %s\n", reason);
}

}  // namespace

professional::DiscreteRendering FindFirstDiscreteRendering(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("FindFirstDiscreteRendering");
    const professional::BillingProviderState& kept = claim.billing_provider;

    for (int line = claim.records.move_cursor(emc::FA0, emc::ClaimTable::kFirst); line != 0;
         line = claim.records.move_cursor(emc::FA0, emc::ClaimTable::kNext)) {
        x12.segment.clear();
        NM1_2420A(x12, claim, false);
        // Compared as it would be written: without trailing separators.
        x12.segment.strip_trailing_separators();
        std::string_view line_nm1 = x12.segment.text();
        if (line_nm1.substr(0, 1) != "N") continue;

        const char* reason = nullptr;
        if (professional::flag_is_yes(claim, emc::fields::fa0::report_rendering_provider)) {
            reason = "Render Forced";
        } else if (!kept.pay_to_nm1.empty()) {
            if (same_provider_name(line_nm1, kept.billing_nm1.view()) ||
                same_provider_name(line_nm1, kept.pay_to_nm1.view())) {
                continue;
            }
            reason = "Render not B & P";
        } else {
            if (same_provider_name(line_nm1, kept.billing_nm1.view())) continue;
            reason = "Render not Billing";
        }
        x12.segment.clear();
        trace_exit(reason);
        return {true, line};
    }
    x12.segment.clear();
    trace_exit("No Rendering");
    return {};
}

}  // namespace lineloops
