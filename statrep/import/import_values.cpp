// GetImportValue: the value of one import entry from the response store, by a loop and path,
// by the index of a claim status record, or by the first of several loops that has a value.
#include "statrep/import/import_values.h"

#include <vector>

#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

// The parts of a comma list, each trimmed; a text without "," is one part.
std::vector<std::string> comma_list(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        parts.push_back(Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

std::string GetImportValue(const ResponseStore& store, std::string_view loop_list,
                           std::string_view path_list, std::int32_t status_index) {
    if (loop_list.find(',') != std::string_view::npos || path_list.find(',') != std::string_view::npos) {
        std::vector<std::string> paths = comma_list(path_list);
        for (const std::string& loop : comma_list(loop_list)) {
            std::string joined;
            for (const std::string& path : paths) joined = Trim(joined + " " + store.GetValue(loop, path));
            if (!joined.empty()) return joined;
        }
        return {};
    }
    if (status_index < 0) return store.GetValue(loop_list, path_list);
    if (static_cast<std::size_t>(status_index) >= kStatusRecordsPerSlot) return {};
    const TSTCRecords& claim_status = *store.ReadStatusRecords("2200D").first;
    return store.ReadStatusElement(claim_status[static_cast<std::size_t>(status_index)], path_list);
}

}  // namespace statrep
