// Filling the identifier list of a provider role and handing its entries out.
#include "institutional/provider_identifier_list.h"

#include "segments/field_tests.h"

namespace institutional {

namespace {

constexpr std::string_view kClaimProviderPrefixes[] = {"XX", "ZZA", "PXC", "0B", "1G", "G2", "LU"};
constexpr std::string_view kLineProviderQualifiers[] = {"XX", "0B", "1G", "G2", "LU"};
constexpr std::string_view kLegacyQualifiers[] = {"1A", "1B", "1C", "1D", "1H"};

bool kept_under_5010(std::string_view qualifier, IdentifierQualifiers kept) {
    if (kept == IdentifierQualifiers::kClaimProvider) {
        for (std::string_view prefix : kClaimProviderPrefixes) {
            if (segments::begins_with(qualifier, prefix)) return true;
        }
        return false;
    }
    for (std::string_view code : kLineProviderQualifiers) {
        if (qualifier == code) return true;
    }
    return false;
}

// The primary qualifiers of 4010 in the order they are searched, with the qualifier each
// is handed out as.
struct PrimaryChoice {
    std::string_view stored;
    std::string_view handed;
};
constexpr PrimaryChoice k4010PrimaryChoices[] = {{"24", "24"}, {"34", "34"}, {"EI", "24"}, {"SY", "34"}};

}  // namespace

void ProviderIdentifierList::clear(bool mode_4010, IdentifierQualifiers kept) {
    for (int index = 0; index < filled_; ++index) entries_[static_cast<size_t>(index)] = Entry{};
    filled_ = 0;
    mode_4010_ = mode_4010;
    kept_ = kept;
}

bool ProviderIdentifierList::add(std::string_view identifier, std::string_view qualifier,
                                 std::string_view payer_identifier) {
    if (filled_ >= kEntries || segments::is_blank(identifier)) return false;
    if (!mode_4010_) {
        for (std::string_view legacy : kLegacyQualifiers) {
            if (qualifier == legacy) qualifier = "G2";
        }
        if (!kept_under_5010(qualifier, kept_)) return false;
    }
    Entry& entry = entries_[static_cast<size_t>(filled_++)];
    entry.identifier = identifier;
    entry.qualifier = qualifier;
    entry.payer_identifier = payer_identifier;
    entry.taken = false;
    return true;
}

ProviderIdentifierList::Handed ProviderIdentifierList::take(int index, std::string_view handed_qualifier) {
    Entry& entry = entries_[static_cast<size_t>(index)];
    entry.taken = true;
    return {handed_qualifier, entry.identifier.view(), entry.payer_identifier.view()};
}

ProviderIdentifierList::Handed ProviderIdentifierList::find(std::string_view qualifier) {
    for (int index = 0; index < filled_; ++index) {
        const Entry& entry = entries_[static_cast<size_t>(index)];
        if (!entry.taken && entry.qualifier == qualifier) return take(index, entry.qualifier.view());
    }
    return {};
}

ProviderIdentifierList::Handed ProviderIdentifierList::primary() {
    Handed found = find("XX");
    if (found.found() || !mode_4010_) return found;
    for (const PrimaryChoice& choice : k4010PrimaryChoices) {
        found = find(choice.stored);
        if (found.found()) {
            found.qualifier = choice.handed;
            return found;
        }
    }
    return {};
}

ProviderIdentifierList::Handed ProviderIdentifierList::next_secondary() {
    for (int index = 0; index < filled_; ++index) {
        const Entry& entry = entries_[static_cast<size_t>(index)];
        if (entry.taken || entry.qualifier == "XX") continue;
        std::string_view handed = entry.qualifier.view();
        if (handed == "24") handed = "EI";
        if (handed == "34") handed = "SY";
        return take(index, handed);
    }
    return {};
}

}  // namespace institutional
