// The claim-level provider loops: each role's identifiers come from the records 81 of its
// role key and its name from record 80; the providers written are remembered for the
// comparisons of the rendering and referring loops and of the line providers.
#include "institutional/claim_providers.h"

#include "institutional/provider_name.h"
#include "institutional/service_facility.h"
#include "segments/field_tests.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

namespace r80 = ub92::fields::r80;
namespace r81 = ub92::fields::r81;
using Handed = ProviderIdentifierList::Handed;

constexpr int kEverySecondary = ProviderIdentifierList::kEntries;

// The role's identifiers from every record 81 whose role key is the given one.
ProviderIdentifierList& claim_identifiers(ClaimState& claim, const x12out::Guide& mode, std::string_view role_key) {
    ProviderIdentifierList& list = claim.provider_identifiers;
    list.clear(mode.is_4010(), IdentifierQualifiers::kClaimProvider);
    emc::FieldValue key, identifier, qualifier;
    for (int item = claim.records.move_cursor(81, ub92::RecordStore::kFirst); item != 0;
         item = claim.records.next_sibling(item)) {
        claim.item_field(item, r81::role_key, key);
        if (key.view() != role_key) continue;
        claim.item_field(item, r81::identifier, identifier);
        claim.item_field(item, r81::qualifier, qualifier);
        list.add(identifier.view(), qualifier.view());
    }
    return list;
}

void remember(ProviderComparison* record, const ProviderNameFields& name, const Handed& primary) {
    if (record == nullptr) return;
    record->clear();
    record->last_name = name.last.view();
    record->first_name = name.first.view();
    record->primary_identifier = primary.identifier;
    record->present = true;
}

// Up to limit secondary identifiers through the claim REF rule; the first one written is
// remembered with the provider.
void write_secondary_identifiers(x12out::Output& x12, ProviderIdentifierList& list, int limit,
                                 ProviderComparison* record) {
    int written = 0;
    while (written < limit) {
        Handed secondary = list.next_secondary();
        if (!secondary.found()) break;
        if (!segments::REF_2300(x12, secondary.qualifier, secondary.identifier)) continue;
        if (written == 0 && record != nullptr) record->first_secondary_identifier = secondary.identifier;
        ++written;
    }
}

// PRV of the attending provider: the taxonomy entry PXC, else ZZA; under 4010 failing both
// the specialty entry ZZS as PRV01 "SU".
void PRV_attending(x12out::Output& x12, ProviderIdentifierList& list) {
    std::string_view provider_code = "AT";
    Handed taxonomy = list.find("PXC");
    if (!taxonomy.found()) taxonomy = list.find("ZZA");
    if (!taxonomy.found() && x12.guide.is_4010()) {
        taxonomy = list.find("ZZS");
        provider_code = "SU";
    }
    if (!taxonomy.found()) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PRV");
    seg.element(provider_code);
    seg.element(x12.guide.is_4010() ? "ZZ" : "PXC");
    seg.element(taxonomy.identifier);
    x12.emit(1, 0);
}

// A provider role of loop 2310: its name fields in record 80 and how it is written.
struct ClaimRole {
    std::string_view key;
    std::string_view entity_code;
    ub92::FieldRef last_name;
    int secondary_limit;
};

constexpr ClaimRole kAttending{"ATTC", "71", r80::attending_last_name, kEverySecondary};
constexpr ClaimRole kOperating{"OPRC", "72", r80::operating_last_name, kEverySecondary};
constexpr ClaimRole kOther{"OTHC", "73", r80::other_last_name, 5};
constexpr ClaimRole kOtherOperating{"OOPC", "ZZ", r80::other_operating_last_name, 4};
constexpr ClaimRole kRendering{"RNDC", "82", r80::rendering_last_name, 4};
constexpr ClaimRole kReferring{"REFC", "DN", r80::referring_last_name, 4};

// NM1 of the role and, when it was written, its secondary identifiers; the provider is
// remembered in record (when given). Returns whether the loop was written.
bool write_role(x12out::Output& x12, ClaimState& claim, const ClaimRole& role, std::string_view entity_type,
                const ProviderNameFields& name, ProviderComparison* record) {
    ProviderIdentifierList& list = claim_identifiers(claim, x12.guide, role.key);
    Handed primary = list.primary();
    if (!write_provider_nm1(x12, role.entity_code, entity_type, name, primary)) return false;
    remember(record, name, primary);
    if (role.key == kAttending.key) PRV_attending(x12, list);
    write_secondary_identifiers(x12, list, role.secondary_limit, record);
    return true;
}

// True when the role's provider, as its name and first identifiers describe it, is the
// attending provider the claim already names.
bool is_the_attending_provider(ClaimState& claim, const x12out::Guide& mode, const ClaimRole& role,
                               const ProviderNameFields& name) {
    ProviderIdentifierList& list = claim_identifiers(claim, mode, role.key);
    ProviderComparison candidate;
    remember(&candidate, name, list.primary());
    candidate.first_secondary_identifier = list.next_secondary().identifier;
    return same_provider(candidate, claim.providers.attending);
}

// The rendering and referring roles: not written when they repeat the attending provider,
// unless the forcing flag of record 25 is "Y".
void write_role_unless_attending(x12out::Output& x12, ClaimState& claim, const ClaimRole& role,
                                 ub92::FieldRef forcing_flag, ProviderComparison& record) {
    ProviderNameFields name;
    name.read(claim, role.last_name);
    emc::FieldValue forced;
    claim.field(forcing_flag, forced);
    if (forced.view() != "Y" && is_the_attending_provider(claim, x12.guide, role, name)) return;
    write_role(x12, claim, role, "1", name, &record);
}

}  // namespace

void write_claim_provider_loops(x12out::Output& x12, ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    ProviderNameFields name;

    name.read(claim, kAttending.last_name);
    write_role(x12, claim, kAttending, mode.is_4010() && segments::is_blank(name.first.view()) ? "2" : "1", name,
               &claim.providers.attending);

    name.read(claim, kOperating.last_name);
    write_role(x12, claim, kOperating, "1", name, &claim.providers.operating);

    if (mode.is_4010()) {
        name.read(claim, kOther.last_name);
        write_role(x12, claim, kOther, segments::is_blank(name.first.view()) ? "2" : "1", name, nullptr);
    } else {
        name.read(claim, kOtherOperating.last_name);
        write_role(x12, claim, kOtherOperating, "1", name, &claim.providers.other_operating);
        write_role_unless_attending(x12, claim, kRendering, ub92::fields::r25::force_rendering,
                                    claim.providers.rendering);
    }

    write_service_facility_loop(x12, claim);

    if (!mode.is_4010()) {
        write_role_unless_attending(x12, claim, kReferring, ub92::fields::r25::force_referring,
                                    claim.providers.referring);
    }
}

}  // namespace institutional
