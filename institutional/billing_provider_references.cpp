// References of the billing provider: the 4010 provider numbers and identifiers of record
// 10 and the tax identifier, each through the provider REF rule.
#include "institutional/billing_provider_references.h"

#include "emc/field_value.h"
#include "segments/field_tests.h"

namespace institutional {

namespace {

namespace r10 = ub92::fields::r10;

// "REF*" and a two-character qualifier: a REF without a value is not written.
constexpr size_t kMinimumLength = 6;

// A qualifier field of record 10 with its value field; a blank qualifier takes the default
// (none when the default is empty).
struct ReferenceStep {
    ub92::FieldRef qualifier;
    ub92::FieldRef value;
    std::string_view default_qualifier;
};

void write_step(x12out::Output& x12, ClaimState& claim, const ReferenceStep& step) {
    emc::FieldValue qualifier, value;
    claim.field(step.qualifier, qualifier);
    claim.field(step.value, value);
    std::string_view code = qualifier.view();
    if (segments::is_blank(code)) code = step.default_qualifier;
    write_provider_reference(x12, code, value.view());
}

// The tax identifier (10 field 35) with "SY" (4010, identifier type "S") or "EI", when the
// identifier NM109 carries is another one.
void write_tax_identifier(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue tax_id, id_type;
    claim.field(r10::tax_id, tax_id);
    if (claim.billing.identifier.view() == tax_id.view()) return;
    claim.field(r10::id_type, id_type);
    write_provider_reference(x12, x12.guide.is_4010() && id_type.view() == "S" ? "SY" : "EI", tax_id.view());
}

}  // namespace

bool write_provider_reference(x12out::Output& x12, std::string_view qualifier, std::string_view value) {
    if (segments::is_blank(qualifier) || segments::is_primary_qualifier(qualifier) || segments::is_blank(value)) {
        return false;
    }
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("REF");
    seg.element(qualifier);
    seg.element_cut(value, segments::guide_width(x12.guide, 30, 50));
    return x12.emit(1, kMinimumLength);
}

void REF_2010AA(x12out::Output& x12, ClaimState& claim) {
    static constexpr ReferenceStep kProviderNumbers[] = {{r10::reference_1a_qualifier, r10::reference_1a_value, "1A"},
                                                         {r10::reference_1c_qualifier, r10::reference_1c_value, "1C"},
                                                         {r10::reference_1d_qualifier, r10::reference_1d_value, "1D"},
                                                         {r10::reference_1h_qualifier, r10::reference_1h_value, "1H"},
                                                         {r10::reference_g2_qualifier, r10::reference_g2_value, "G2"}};
    static constexpr ReferenceStep kIdentifiers[] = {{r10::reference_5_qualifier, r10::reference_5_value, {}},
                                                     {r10::reference_6_qualifier, r10::reference_6_value, {}},
                                                     {r10::reference_7_qualifier, r10::reference_7_value, {}}};
    const bool mode_4010 = x12.guide.is_4010();
    if (mode_4010) {
        for (const ReferenceStep& step : kProviderNumbers) write_step(x12, claim, step);
    }
    write_tax_identifier(x12, claim);
    if (mode_4010) {
        for (const ReferenceStep& step : kIdentifiers) write_step(x12, claim, step);
    }
}

}  // namespace institutional
