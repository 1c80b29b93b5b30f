// The values the report writers read from the response store, each by loop name and element
// path: a path is parsed at its first use and kept, so that it is not parsed again for every
// response.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "statrep/input_file_handling_store.h"

namespace statrep {

class StoreQueries {
public:
    explicit StoreQueries(const ResponseStore& store) : store_(store) {}

    // store.GetValue(loop, path).
    std::string Value(std::string_view loop, std::string_view path) {
        return store_.GetValue(store_.FindLoop(loop), parsed(path));
    }

private:
    const ElementPath& parsed(std::string_view path) {
        auto found = paths_.find(path);
        if (found == paths_.end()) found = paths_.emplace(std::string(path), ParseElementPath(path)).first;
        return found->second;
    }

    // Finds a path by a string_view without making a std::string of it; paths are a few
    // characters, for which an inline FNV-1a hash beats a library call.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            std::size_t hash = 14695981039346656037ull;
            for (char c : path) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            return hash;
        }
    };

    const ResponseStore& store_;
    std::unordered_map<std::string, ElementPath, PathHash, std::equal_to<>> paths_;
};

}  // namespace statrep
