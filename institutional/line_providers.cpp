// The line provider loops 2420 (5010 only). Each role's name comes from the line record's
// provider name child (53 under record 50, 63 under 60 and 61) and its identifiers from the
// provider ID children (54 or 64) of its role key. A role that repeats a provider the claim
// level wrote is left out unless record 25 forces it.
#include "institutional/line_providers.h"

#include "institutional/provider_name.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

using Handed = ProviderIdentifierList::Handed;
using ComparedProvider = ProviderComparison ClaimProviderComparisons::*;

// The child record numbers of a line record and their field references.
struct LineChildren {
    int name_record;
    int id_record;
    ub92::FieldRef key;
    ub92::FieldRef identifier;
    ub92::FieldRef qualifier;
    ub92::FieldRef payer_identifier;
};

constexpr LineChildren kChildrenOf50{53,
                                     54,
                                     ub92::fields::r54::role_key,
                                     ub92::fields::r54::identifier,
                                     ub92::fields::r54::qualifier,
                                     ub92::fields::r54::payer_identifier};
constexpr LineChildren kChildrenOf60{63,
                                     64,
                                     ub92::fields::r64::role_key,
                                     ub92::fields::r64::identifier,
                                     ub92::fields::r64::qualifier,
                                     ub92::fields::r64::payer_identifier};

struct LineRole {
    std::string_view key;
    std::string_view entity_code;
    ub92::FieldRef forcing_flag;
    ub92::FieldRef last_name_50;   // in record 53
    ub92::FieldRef last_name_60;   // in record 63
    ComparedProvider compared[2];  // the claim-level providers it must not repeat
};

constexpr LineRole kLineRoles[] = {
    {"OPRL",
     "72",
     ub92::fields::r25::force_line_operating,
     ub92::fields::r53::operating_last_name,
     ub92::fields::r63::operating_last_name,
     {&ClaimProviderComparisons::operating, nullptr}},
    {"OOPL",
     "ZZ",
     ub92::fields::r25::force_line_other_operating,
     ub92::fields::r53::other_operating_last_name,
     ub92::fields::r63::other_operating_last_name,
     {&ClaimProviderComparisons::other_operating, nullptr}},
    {"RNDL",
     "82",
     ub92::fields::r25::force_line_rendering,
     ub92::fields::r53::rendering_last_name,
     ub92::fields::r63::rendering_last_name,
     {&ClaimProviderComparisons::attending, &ClaimProviderComparisons::rendering}},
    {"REFL",
     "DN",
     ub92::fields::r25::force_line_referring,
     ub92::fields::r53::referring_last_name,
     ub92::fields::r63::referring_last_name,
     {&ClaimProviderComparisons::attending, &ClaimProviderComparisons::referring}},
};

constexpr int kLineSecondaries = 20;

// The role's identifiers from the line record's provider ID children of its key.
ProviderIdentifierList& line_identifiers(ClaimState& claim, int line_item, const LineChildren& children,
                                         std::string_view role_key) {
    ProviderIdentifierList& list = claim.provider_identifiers;
    list.clear(false, IdentifierQualifiers::kLineProvider);
    emc::FieldValue key, identifier, qualifier, payer_identifier;
    for (int item = claim.records.first_child(line_item, children.id_record); item != 0;
         item = claim.records.next_sibling(item)) {
        claim.item_field(item, children.key, key);
        if (key.view() != role_key) continue;
        claim.item_field(item, children.identifier, identifier);
        claim.item_field(item, children.qualifier, qualifier);
        claim.item_field(item, children.payer_identifier, payer_identifier);
        list.add(identifier.view(), qualifier.view(), payer_identifier.view());
    }
    return list;
}

// True when the role's provider is one of the claim-level providers the role names.
bool repeats_claim_provider(ClaimState& claim, int line_item, const LineChildren& children, const LineRole& role,
                            const ProviderNameFields& name) {
    ProviderIdentifierList& list = line_identifiers(claim, line_item, children, role.key);
    ProviderComparison candidate;
    candidate.last_name = name.last.view();
    candidate.first_name = name.first.view();
    candidate.primary_identifier = list.primary().identifier;
    candidate.first_secondary_identifier = list.next_secondary().identifier;
    candidate.present = true;
    for (ComparedProvider compared : role.compared) {
        if (compared != nullptr && same_provider(candidate, claim.providers.*compared)) return true;
    }
    return false;
}

void write_line_role(x12out::Output& x12, ClaimState& claim, int line_item, const LineChildren& children,
                     const LineRole& role) {
    const int name_item = claim.records.first_child(line_item, children.name_record);
    ProviderNameFields name;
    name.read_item(claim, name_item, children.name_record == 53 ? role.last_name_50 : role.last_name_60);
    emc::FieldValue forced;
    claim.field(role.forcing_flag, forced);
    if (forced.view() != "Y" && repeats_claim_provider(claim, line_item, children, role, name)) return;

    ProviderIdentifierList& list = line_identifiers(claim, line_item, children, role.key);
    if (!write_provider_nm1(x12, role.entity_code, "1", name, list.primary())) return;
    for (int written = 0; written < kLineSecondaries;) {
        Handed secondary = list.next_secondary();
        if (!secondary.found()) break;
        if (segments::REF_2300_ID(x12, secondary.qualifier, secondary.identifier, secondary.payer_identifier)) {
            ++written;
        }
    }
}

}  // namespace

void write_line_provider_loops(x12out::Output& x12, ClaimState& claim, int line_item) {
    if (x12.guide.is_4010()) return;
    const int number = claim.records.item_number(line_item);
    if (number != 50 && number != 60 && number != 61) return;
    const LineChildren& children = number == 50 ? kChildrenOf50 : kChildrenOf60;
    for (const LineRole& role : kLineRoles) write_line_role(x12, claim, line_item, children, role);
}

}  // namespace institutional
