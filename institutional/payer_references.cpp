// The REF segments of a record 30's reference pairs.
#include "institutional/payer_references.h"

#include "segments/code_lists.h"
#include "segments/field_tests.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

namespace r30 = ub92::fields::r30;

struct ReferencePair {
    ub92::FieldRef qualifier;
    ub92::FieldRef value;
};

constexpr ReferencePair kPairs[] = {
    {r30::reference_1_qualifier, r30::reference_1_value},
    {r30::reference_2_qualifier, r30::reference_2_value},
    {r30::reference_3_qualifier, r30::reference_3_value},
};
// The subscriber and payer identifiers are taken from the second and third pair only.
constexpr int kFirstIdentifierPair = 1;

}  // namespace

void write_subscriber_secondary_references(x12out::Output& x12, ClaimState& claim) {
    const std::string_view kept = x12.guide.is_4010() ? "|SY|23|IG|" : "|SY|";
    emc::FieldValue qualifier, value;
    for (int pair = kFirstIdentifierPair; pair < 3; ++pair) {
        claim.field(kPairs[pair].qualifier, qualifier);
        claim.field(kPairs[pair].value, value);
        if (segments::is_blank(value.view()) || !segments::list_has_code(kept, qualifier.view())) continue;
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("REF");
        seg.element(qualifier.view(), 3);
        seg.element_cut(value.view(), segments::guide_width(x12.guide, 30, 50));
        x12.emit(1, 0);
    }
}

void write_payer_secondary_references(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue qualifier, value;
    for (int pair = kFirstIdentifierPair; pair < 3; ++pair) {
        claim.field(kPairs[pair].qualifier, qualifier);
        claim.field(kPairs[pair].value, value);
        if (segments::is_blank(value.view()) || !segments::list_has_code("|2U|EI|FY|NF|TJ|", qualifier.view()))
            continue;
        std::string_view written = qualifier.view();
        if (x12.guide.is_4010() && written == "EI") written = "TJ";
        if (!x12.guide.is_4010() && written == "TJ") written = "EI";
        segments::REF_2300(x12, written, value.view());
    }
}

void write_prior_authorizations(x12out::Output& x12, ClaimState& claim, int limit_4010) {
    emc::FieldValue qualifier, value;
    int written_4010 = 0;
    bool written_g1 = false, written_9f = false;
    for (const ReferencePair& pair : kPairs) {
        claim.field(pair.qualifier, qualifier);
        claim.field(pair.value, value);
        const bool g1 = qualifier.view() == "G1";
        if ((!g1 && qualifier.view() != "9F") || segments::is_blank(value.view())) continue;
        bool& written_same = g1 ? written_g1 : written_9f;
        if (x12.guide.is_4010() ? written_4010 >= limit_4010 : written_same) continue;
        if (segments::REF_2300(x12, qualifier.view(), value.view())) {
            ++written_4010;
            written_same = true;
        }
    }
}

}  // namespace institutional
