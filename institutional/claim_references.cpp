// The claim REF sequence of loop 2300: references found among the payer record's three
// (qualifier, value) pairs, the original reference number, the claim references of record
// 34, the location number, the medical record number.
#include <array>

#include "emc/field_value.h"
#include "institutional/claim_information.h"
#include "institutional/record_walk.h"
#include "segments/field_tests.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace fields = ub92::fields;

namespace {

// The payer record's reference pairs (30 fields 46/45, 48/47, 50/49), read once.
class PayerReferencePairs {
public:
    explicit PayerReferencePairs(ClaimState& claim) {
        claim.field(fields::r30::reference_1_qualifier, qualifiers_[0]);
        claim.field(fields::r30::reference_1_value, values_[0]);
        claim.field(fields::r30::reference_2_qualifier, qualifiers_[1]);
        claim.field(fields::r30::reference_2_value, values_[1]);
        claim.field(fields::r30::reference_3_qualifier, qualifiers_[2]);
        claim.field(fields::r30::reference_3_value, values_[2]);
    }
    static constexpr size_t size() { return 3; }
    std::string_view qualifier(size_t pair) const { return qualifiers_[pair].view(); }
    std::string_view value(size_t pair) const { return values_[pair].view(); }

    // The pair search: the first pair from the given one (0-based) whose qualifier is the
    // wanted one and whose value is not blank is written.
    void write_first(x12out::Output& x12, std::string_view wanted, size_t from_pair = 0) const {
        for (size_t pair = from_pair; pair < size(); ++pair) {
            if (qualifier(pair) == wanted && !segments::is_blank(value(pair))) {
                segments::REF_2300(x12, wanted, value(pair));
                return;
            }
        }
    }

private:
    std::array<emc::FieldValue, 3> qualifiers_;
    std::array<emc::FieldValue, 3> values_;
};

// Prior authorization (G1) and referral (9F) numbers in pair order: 4010 takes at most two
// of both kinds together, 5010 at most one of each.
void authorizations(x12out::Output& x12, const PayerReferencePairs& pairs) {
    int written_total = 0;
    bool written_g1 = false, written_9f = false;
    for (size_t pair = 0; pair < pairs.size(); ++pair) {
        std::string_view qualifier = pairs.qualifier(pair);
        if ((qualifier != "G1" && qualifier != "9F") || segments::is_blank(pairs.value(pair))) continue;
        bool& written_same = qualifier == "G1" ? written_g1 : written_9f;
        if (x12.guide.is_4010() ? written_total >= 2 : written_same) continue;
        if (segments::REF_2300(x12, qualifier, pairs.value(pair))) {
            ++written_total;
            written_same = true;
        }
    }
}

// REF LX from the claim's first record 34: each of its pairs of kind "LX" (4010: only the
// first such pair). The record is read as a stored item: reading record 34 through field
// access would move the payer record's cursor, which the references after it still read.
void claim_reference_lx(x12out::Output& x12, ClaimState& claim) {
    constexpr ub92::FieldRef kPairs[3][2] = {
        {fields::r34::reference_1_kind, fields::r34::reference_1_value},
        {fields::r34::reference_2_kind, fields::r34::reference_2_value},
        {fields::r34::reference_3_kind, fields::r34::reference_3_value},
    };
    int record = first_record(claim.records, 34);
    emc::FieldValue kind, value;
    for (const auto& pair : kPairs) {
        claim.item_field(record, pair[0], kind);
        if (kind.view() != "LX") continue;
        claim.item_field(record, pair[1], value);
        segments::REF_2300(x12, "LX", value.view());
        if (x12.guide.is_4010()) break;
    }
}

}  // namespace

void REF_2300_claim_references(x12out::Output& x12, ClaimState& claim) {
    PayerReferencePairs pairs(claim);
    emc::FieldValue value;

    pairs.write_first(x12, "D9", 1);
    claim.field(fields::r31::original_reference, value);
    segments::REF_2300(x12, "F8", value.view());
    claim_reference_lx(x12, claim);
    pairs.write_first(x12, "4N");
    pairs.write_first(x12, "G4");
    authorizations(x12, pairs);
    if (!x12.guide.is_4010()) {
        claim.field(fields::r25::location_number, value);
        segments::REF_2300(x12, "LU", value.view());
    }
    claim.field(fields::r20::medical_record_number, value);
    segments::REF_2300(x12, "EA", value.view());
    pairs.write_first(x12, "P4", 1);
}

}  // namespace institutional
