// The values the report writers read from the response store, each by loop name and element
// path: a loop and path are looked up at their first use and kept, so that they are not
// looked up again for every response.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    std::string Value(std::string_view loop, std::string_view path) { return std::string(View(loop, path)); }
    // The same value without a copy; valid until the store next changes.
    std::string_view View(std::string_view loop, std::string_view path) {
        const Query& query = recent(loop, path);
        const TLoopAssociationEntry* entry =
            query.loop_index < 0 ? nullptr : &store_.LoopAssociations()[static_cast<std::size_t>(query.loop_index)];
        return store_.GetValueView(entry, query.path);
    }

private:
    // A loop found by its position in the store's loop table (-1 for no loop), which stays
    // the same for every response, and the parsed path.
    struct Query {
        std::ptrdiff_t loop_index;
        ElementPath path;
    };
    struct Key {
        std::string loop;
        std::string path;
    };
    struct KeyView {
        std::string_view loop;
        std::string_view path;
    };

    // The writers pass the same few literal names again and again: a small table by the
    // address of the texts finds them without hashing their characters. An entry counts
    // only when its texts are equal too, so a reused buffer never finds a stale query.
    struct Recent {
        const char* loop_data = nullptr;
        const char* path_data = nullptr;
        const std::pair<const Key, Query>* entry = nullptr;
    };
    static constexpr std::size_t kRecentSlots = 256;

    static bool same_text(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

    const Query& recent(std::string_view loop, std::string_view path) {
        auto address = reinterpret_cast<std::uintptr_t>(loop.data()) * 31 + reinterpret_cast<std::uintptr_t>(path.data());
        Recent& slot = recent_[(address ^ (address >> 9)) % kRecentSlots];
        if (slot.entry && slot.loop_data == loop.data() && slot.path_data == path.data() &&
            same_text(slot.entry->first.loop, loop) && same_text(slot.entry->first.path, path)) {
            return slot.entry->second;
        }
        const std::pair<const Key, Query>& found = parsed(loop, path);
        slot = {loop.data(), path.data(), &found};
        return found.second;
    }

    const std::pair<const Key, Query>& parsed(std::string_view loop, std::string_view path) {
        auto found = queries_.find(KeyView{loop, path});
        if (found == queries_.end()) {
            const TLoopAssociationEntry* entry = store_.FindLoop(loop);
            std::ptrdiff_t index = entry ? entry - store_.LoopAssociations().data() : -1;
            found = queries_.emplace(Key{std::string(loop), std::string(path)}, Query{index, ParseElementPath(path)}).first;
        }
        return *found;
    }

    // Finds a query by string_views without making strings of them; loop names and paths are
    // a few characters, for which an inline FNV-1a hash beats a library call.
    struct QueryHash {
        using is_transparent = void;
        static std::size_t hash(std::size_t hash, std::string_view text) {
            for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            return hash;
        }
        std::size_t operator()(KeyView key) const {
            return hash(hash(14695981039346656037ull, key.loop) * 31 + key.loop.size(), key.path);
        }
        std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.loop, key.path}); }
    };
    struct QueryEqual {
        using is_transparent = void;
        static KeyView view(const Key& key) { return {key.loop, key.path}; }
        static KeyView view(KeyView key) { return key; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = view(a), y = view(b);
            return x.loop == y.loop && x.path == y.path;
        }
    };

    const ResponseStore& store_;
    // Nodes of an unordered_map keep their address, so the recent table may point at them.
    std::unordered_map<Key, Query, QueryHash, QueryEqual> queries_;
    std::array<Recent, kRecentSlots> recent_{};
};

}  // namespace statrep
