// The billing provider references under each guide.
#include "claimloops/billing_provider_references.h"

#include "emc/field_value.h"
#include "segments/identity_records.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

// Counts references really written; steps that are skipped do not use up a place.
constexpr int kMaxReferences4010 = 8;
// "REF*1G" and "REF*0B" with an empty value are not written.
constexpr size_t kValueRequiredLength = 7;

// One 4010 reference step: an identifier field with its qualifier field; a blank
// qualifier takes the default, or skips the step when there is no default.
struct ReferenceStep {
    // The order of the steps in the tables below is the order of the references in the output, and
    // under the limit it also decides which ones are dropped.
    emc::FieldRef identifier;
    emc::FieldRef qualifier;
    const char* default_qualifier;
};

// The tax identifier with "SY" (social security number) or "EI", when it is not the
// identifier NM109 already carries.
bool write_tax_identifier(x12out::Output& x12, professional::ClaimState& claim, emc::ProviderIdentity& record,
                          size_t width) {
    emc::FieldValue tax_id, tax_id_type;
    claim.field(emc::fields::ba0::billing_provider_tax_id, tax_id);
    std::string_view value = emc::cut_and_trim(tax_id.view(), width);
    // Under 4010 without a national provider identifier, NM109 already holds the tax identifier,
    // so the two are equal and no REF is written. With a national provider identifier they
    // normally differ, and the REF follows.
    if (value.empty() || tax_id.view() == record.primary_identifier.view()) return false;
    claim.field(emc::fields::ba0::tax_id_type, tax_id_type);
    return segments::write_reference(x12, tax_id_type.at(0) == 'S' ? "SY" : "EI", value, 0, record);
}

// Returns true only if a reference was written, which is what the caller counts. A blank
// identifier ends the step before its qualifier is even read.
bool write_step(x12out::Output& x12, professional::ClaimState& claim, const ReferenceStep& step,
                emc::ProviderIdentity& record) {
    emc::FieldValue identifier, qualifier;
    claim.field(step.identifier, identifier);
    std::string_view value = emc::cut_and_trim(identifier.view(), 30);
    if (value.empty()) return false;
    claim.field(step.qualifier, qualifier);
    std::string_view code = qualifier.view();
    if (segments::is_blank(code)) {
        if (step.default_qualifier == nullptr) return false;
        code = step.default_qualifier;
    }
    // Tested after the default is filled in, so it applies to a default code as well as to one
    // read from the claim.
    if (segments::is_primary_qualifier(code)) return false;
    return segments::write_reference(x12, code, value, 0, record);
}

void write_references_4010(x12out::Output& x12, professional::ClaimState& claim, emc::ProviderIdentity& record) {
    namespace ba0 = emc::fields::ba0;
    static constexpr ReferenceStep kPairs[] = {{ba0::identifier_3, ba0::identifier_3_qualifier, nullptr},
                                               {ba0::identifier_1, ba0::identifier_1_qualifier, nullptr},
                                               {ba0::identifier_2, ba0::identifier_2_qualifier, nullptr}};
    static constexpr ReferenceStep kProviderNumbers[] = {
        {ba0::provider_number_1, ba0::provider_number_1_qualifier, "1C"},
        {ba0::provider_number_2, ba0::provider_number_2_qualifier, "1D"},
        {ba0::provider_number_3, ba0::provider_number_3_qualifier, "1H"},
        {ba0::provider_number_4, ba0::provider_number_4_qualifier, "1B"},
        {ba0::provider_number_5, ba0::provider_number_5_qualifier, "G2"},
        {ba0::provider_number_6, ba0::provider_number_6_qualifier, nullptr},
        {ba0::provider_number_7, ba0::provider_number_7_qualifier, nullptr}};
    int written = 0;
    // No limit check is needed yet: three pairs and the tax identifier give four references at
    // most.
    for (const auto& step : kPairs) written += write_step(x12, claim, step, record) ? 1 : 0;
    written += write_tax_identifier(x12, claim, record, 30) ? 1 : 0;
    for (const auto& step : kProviderNumbers) {
        // If the four steps above all wrote, only four of the seven provider numbers can follow,
        // and the UPIN is then dropped too.
        if (written >= kMaxReferences4010) return;
        written += write_step(x12, claim, step, record) ? 1 : 0;
    }
    if (written >= kMaxReferences4010 || x12.guide.is_dental()) return;
    emc::FieldValue upin;
    claim.field(emc::fields::ba0::billing_provider_upin, upin);
    segments::write_reference(x12, "1G", emc::cut_and_trim(upin.view(), 30), kValueRequiredLength, record);
}

// The identifier of the first of BA0 fields 44 and 46 whose qualifier (45, 47) equals
// the code; empty when neither does.
void identifier_with_qualifier(professional::ClaimState& claim, std::string_view code, emc::FieldValue& out) {
    emc::FieldValue qualifier;
    namespace ba0 = emc::fields::ba0;
    for (auto [identifier_field, qualifier_field] : {std::pair{ba0::identifier_1, ba0::identifier_1_qualifier},
                                                     std::pair{ba0::identifier_2, ba0::identifier_2_qualifier}}) {
        claim.field(qualifier_field, qualifier);
        // The whole qualifier must match. The first match ends the search even if its identifier
        // is blank; the second pair is then not tried.
        if (qualifier.view() == code) {
            claim.field(identifier_field, out);
            return;
        }
    }
    // Callers reuse the same value for several lookups. Without the clear, a UPIN found for "1G"
    // would be written again under "0B" when no "0B" qualifier exists.
    out.clear();
}

// Writes at most three references: the tax identifier, "1G" and "0B". The payer loop identifiers
// are not written here, only added to the identity record.
void write_references_5010(x12out::Output& x12, professional::ClaimState& claim, emc::ProviderIdentity& record) {
    write_tax_identifier(x12, claim, record, 50);

    emc::FieldValue value;
    claim.field(emc::fields::ba0::billing_provider_upin, value);
    // The UPIN field takes precedence; the qualified identifiers are searched only when it is
    // blank.
    if (segments::is_blank(value.view())) identifier_with_qualifier(claim, "1G", value);
    segments::write_reference(x12, "1G", emc::cut_and_trim(value.view(), 50), kValueRequiredLength, record);

    identifier_with_qualifier(claim, "0B", value);
    segments::write_reference(x12, "0B", emc::cut_and_trim(value.view(), 50), kValueRequiredLength, record);

    emc::FieldValue qualifier;
    namespace ba0 = emc::fields::ba0;
    for (auto [identifier_field, qualifier_field] : {std::pair{ba0::payer_loop_id_1, ba0::payer_loop_id_1_qualifier},
                                                     std::pair{ba0::payer_loop_id_2, ba0::payer_loop_id_2_qualifier}}) {
        claim.field(identifier_field, value);
        claim.field(qualifier_field, qualifier);
        if (segments::is_blank(value.view())) continue;
        // An identifier with any other qualifier, or with none, is left out of the record.
        if (qualifier.view() == "G2" || qualifier.view() == "LU") {
            segments::append_secondary_identifier(record, qualifier.view(), value.view());
        }
    }
}

}  // namespace

// Must follow NM1_2010AA: that call clears record 0 and sets the primary identifier the tax
// identifier is compared with. Run earlier, the comparison would use old data and the secondary
// identifiers added here would be cleared again.
void REF_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("REF_2010AA");
    emc::ProviderIdentity& record = claim.provider_identities[0];
    if (x12.guide.is_4010()) {
        write_references_4010(x12, claim, record);
    } else {
        write_references_5010(x12, claim, record);
    }
}

}  // namespace claimloops
