// Name, address and secondary identifiers of the payer the claim is billed to.
#include "institutional/payer_name_loop.h"

#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

namespace r30 = ub92::fields::r30;
namespace r32 = ub92::fields::r32;

constexpr size_t kAddressMinimumLength = 2;

}  // namespace

void NM1_2010BB(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue name, identifier;
    claim.field(r30::payer_name, name);
    claim.field(r30::payer_id, identifier);
    if (segments::is_blank(identifier.view())) claim.field(r30::payer_number, identifier);
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_organisation_nm1(seg, x12.guide, "PR", name.view());
    segments::append_identifier_elements(seg, "PI", identifier.view());
    x12.emit(1, 0);
}

void N3_2010BB(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(r32::payer_address_1, line1);
    if (segments::is_blank(line1.view())) return;
    claim.field(r32::payer_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, kAddressMinimumLength);
}

void N4_2010BB(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue city, state, postal_code;
    claim.field(r32::payer_city, city);
    claim.field(r32::payer_state, state);
    claim.field(r32::payer_postal_code, postal_code);
    if (segments::is_blank(city.view()) || segments::is_blank(state.view()) || segments::is_blank(postal_code.view())) {
        return;
    }
    segments::append_n4(x12.segment, city.view(), state.view(), postal_code.view(), {});
    x12.emit(1, kAddressMinimumLength);
}

void REF_2010BB(x12out::Output& x12, ClaimState& claim) {
    const bool mode_4010 = x12.guide.is_4010();
    emc::FieldValue qualifier, value;
    for (auto [qualifier_field, value_field] : {std::pair{r30::reference_2_qualifier, r30::reference_2_value},
                                                std::pair{r30::reference_3_qualifier, r30::reference_3_value}}) {
        claim.field(qualifier_field, qualifier);
        claim.field(value_field, value);
        std::string_view code = qualifier.view();
        if (segments::is_blank(value.view())) continue;
        if (code != "2U" && code != "EI" && code != "FY" && code != "NF" && code != "TJ") continue;
        // The tax identifier's qualifier is "TJ" in 4010 and "EI" in 5010.
        if (code == "EI" || code == "TJ") code = mode_4010 ? "TJ" : "EI";
        segments::REF_2300(x12, code, value.view(), "REF_2010BB");
    }
    if (mode_4010) return;
    namespace r10 = ub92::fields::r10;
    claim.field(r10::payer_reference_qualifier, qualifier);
    claim.field(r10::payer_reference_value, value);
    if (segments::is_blank(value.view())) return;
    if (qualifier.view() == "G2" || qualifier.view() == "LU") {
        segments::REF_2300(x12, qualifier.view(), value.view(), "REF_2010BB");
    }
}

void write_payer_name_loop(x12out::Output& x12, ClaimState& claim) {
    NM1_2010BB(x12, claim);
    N3_2010BB(x12, claim);
    N4_2010BB(x12, claim);
    REF_2010BB(x12, claim);
}

}  // namespace institutional
