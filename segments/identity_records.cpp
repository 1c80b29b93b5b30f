// Secondary identifier lists of the provider identity records.
#include "segments/identity_records.h"

namespace segments {

// Writes provider REF segments and keeps the written pairs in the identity record, so that the
// record's list follows the output.
void append_secondary_identifier(emc::ProviderIdentity& record, std::string_view qualifier,
                                 std::string_view identifier) {
    for (auto& slot : record.secondaries) {
        // The identifier alone decides whether a slot is free: a pair stored with an empty
        // identifier leaves its slot free for the next call.
        if (!slot.identifier.empty()) continue;
        slot.identifier = identifier;
        slot.qualifier = qualifier;
        return;
    }
}

bool write_reference(x12out::Output& x12, std::string_view qualifier, std::string_view identifier,
                     size_t minimum_length, emc::ProviderIdentity& record) {
    x12.segment.begin("REF");
    x12.segment.element(qualifier);
    x12.segment.element(identifier);
    // The pair is appended only after emit reports success, so a segment held back by the minimum
    // length leaves no trace in the record.
    if (!x12.emit(1, minimum_length)) return false;
    append_secondary_identifier(record, qualifier, identifier);
    return true;
}

}  // namespace segments
