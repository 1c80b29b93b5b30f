// REF segments from a provider entry's secondary identifiers.
#include "segments/provider_references.h"

#include "emc/text_helpers.h"
#include "segments/identity_records.h"
#include "segments/field_tests.h"
#include "segments/code_lists.h"

namespace segments {

// Walks the secondary identifiers of an entry and writes a REF for each one the rules allow. What
// was written, not what was read, counts towards the limit and goes into the record. With a limit
// of 2 and a skipped qualifier in the first of three slots, the second and third are both written.
void write_provider_references(x12out::Output& x12, const ProviderEntry& entry, const ProviderReferenceRules& rules,
                               emc::ProviderIdentity* record) {
    int written = 0;
    for (const ProviderEntry::Identifier& slot : entry.secondaries) {
        if (written >= rules.limit || slot.identifier.empty()) return;
        x12out::Output::trace_label(rules.trace_label);
        // The default is put in before the skip tests, so it is subject to them like a qualifier
        // that was read.
        std::string_view qualifier = slot.qualifier.empty() ? rules.default_qualifier : slot.qualifier.view();
        if (is_primary_qualifier(qualifier) || segments::list_has_code(rules.skipped, qualifier) ||
            segments::list_has_code(rules.also_skipped, qualifier)) {
            continue;
        }
        std::string_view identifier = emc::cut_and_trim(slot.identifier.view(), rules.width);
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("REF");
        seg.element(qualifier);
        seg.element(identifier);
        if (rules.payer_identifier && !slot.additional_text.empty()) {
            // Keeps REF03 empty so that "2U" and the additional text form the two components of
            // REF04.
            seg.empty_element();
            seg.raw("2U");
            seg.component_separator();
            seg.element(slot.additional_text.view(), 30);
        }
        if (!x12.emit(1, 0)) continue;
        ++written;
        // Stores the resolved qualifier and the cut identifier, the same texts the segment
        // carries.
        if (record != nullptr) append_secondary_identifier(*record, qualifier, identifier);
    }
}

}  // namespace segments
