// The values the report writers read from the response store, each by loop name and element
// path: a writer prepares the values it reads for every response once (loop found, path
// parsed), so that reading one is a walk over a few stored segments.
#pragma once

#include <cstddef>
#include <string_view>

#include "statrep/loops/response_store.h"

namespace statrep {

// One value of the store: the loop by its position in the store's loop table (-1 for a name
// of no loop, which reads as empty), and the parsed element path.
struct PreparedQuery {
    std::ptrdiff_t loop_index = -1;
    ElementPath path;
};

class StoreQueries {
public:
    explicit StoreQueries(const ResponseStore& store) : store_(store) {}

    PreparedQuery Prepare(std::string_view loop, std::string_view path) const {
        const TLoopAssociationEntry* entry = store_.FindLoop(loop);
        return {entry ? entry - store_.LoopAssociations().data() : -1, ParseElementPath(path)};
    }

    // store.GetValue of the prepared loop and path, without a copy: the view is valid until
    // the store next changes.
    std::string_view View(const PreparedQuery& query) const {
        const TLoopAssociationEntry* entry =
            query.loop_index < 0 ? nullptr : &store_.LoopAssociations()[static_cast<std::size_t>(query.loop_index)];
        return store_.GetValueView(entry, query.path);
    }

private:
    const ResponseStore& store_;
};

}  // namespace statrep
