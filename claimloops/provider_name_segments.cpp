// NM1 bodies of provider entries and their identity records.
#include "claimloops/provider_name_segments.h"

#include "claimloops/field_tests.h"

namespace claimloops {

// Appends the name and identifier elements of a provider NM1 and copies the same entry into an
// identity record. Neither appender begins or emits the segment, so the caller writes the first
// elements before and emits after.
void append_provider_name_elements(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.element_cut(entry.last_name.view(), guide_width(ctx.mode, 35, 60));
    seg.element_cut(entry.first_name.view(), guide_width(ctx.mode, 25, 35));
    seg.element(entry.middle_name.view(), 25);
    // Holds the place of the name prefix (NM106); without it the suffix and the identifier pair
    // would each move one element forward.
    seg.empty_element();
    seg.element(entry.suffix.view(), 10);
    seg.element(entry.primary_qualifier.view(), 2);
    seg.element(entry.primary_identifier.view(), 80);
}

void append_organisation_name_elements(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.element_cut(entry.last_name.view(), guide_width(ctx.mode, 35, 60));
    // Fills NM104 to NM107, so that the qualifier falls on NM108 and the identifier on NM109.
    for (int i = 0; i < 4; ++i) seg.empty_element();
    seg.element(entry.primary_qualifier.view(), 2);
    seg.element(entry.primary_identifier.view(), 80);
}

void record_provider_entry(emc::ProviderIdentity& record, const x12out::ProviderEntry& entry) {
    // Taken from the entry, not the segment, so cuts made for the NM1 do not carry over.
    record.name = entry.last_name.view();
    record.first_name = entry.first_name.view();
    record.primary_identifier = entry.primary_identifier.view();
    record.primary_qualifier = entry.primary_qualifier.view();
}

bool entry_name_blank(const x12out::ProviderEntry& entry) { return is_blank(entry.last_name.view()); }

}  // namespace claimloops
