// Wrapped code descriptions of the status and service line blocks, kept by lookup kind, code
// and width: every response brings the same few codes, and a description once found in a code
// table does not change while the report is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "statrep/text/wrap.h"

namespace statrep {

class DescribedCodeCache {
public:
    // Codes longer than this are not kept (they are looked up every time).
    static constexpr std::size_t kMaxCodeLength = 22;

    // The wrapping kept for the code, or nullptr.
    const WrappedText* Find(int kind, std::size_t width, std::string_view code) const {
        for (std::size_t at = slot(kind, width, code);; at = (at + 1) % kSlots) {
            const Key& key = keys_[at];
            if (!key.used) return nullptr;
            if (key.matches(kind, width, code)) return &wrappings_[at];
        }
    }

    // Keeps a wrapping for a code not kept yet, unless the code is too long to keep; gives the
    // wrapping as kept (or as passed). The codes of a file are few, but a file may bring any
    // number of them: once many are kept the cache starts over.
    const WrappedText& Keep(int kind, std::size_t width, std::string_view code, const WrappedText& wrapped) {
        if (code.size() > kMaxCodeLength || width > UINT16_MAX) return wrapped;
        if (kept_ >= kMaxKept) {
            for (Key& key : keys_) key.used = false;
            kept_ = 0;
        }
        std::size_t at = slot(kind, width, code);
        while (keys_[at].used) at = (at + 1) % kSlots;
        ++kept_;
        Key& key = keys_[at];
        key.used = true;
        key.kind = kind;
        key.width = static_cast<std::uint16_t>(width);
        key.length = static_cast<std::uint8_t>(code.size());
        for (std::size_t i = 0; i < code.size(); ++i) key.code[i] = code[i];
        wrappings_[at] = wrapped;
        return wrappings_[at];
    }

private:
    // The keys apart from the wrappings, so that a search touches one small key.
    struct Key {
        int kind = 0;
        std::uint16_t width = 0;
        std::uint8_t length = 0;
        bool used = false;
        char code[kMaxCodeLength] = {};

        bool matches(int k, std::size_t w, std::string_view c) const {
            if (!used || kind != k || width != w || length != c.size()) return false;
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (code[i] != c[i]) return false;
            }
            return true;
        }
    };
    // Open addressing with linear probing; at most half the slots are used, so a search
    // always ends at an unused slot.
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::size_t kMaxKept = kSlots / 2;

    static std::size_t slot(int kind, std::size_t width, std::string_view code) {
        std::uint64_t hash = 14695981039346656037ull ^ (static_cast<std::uint64_t>(kind) * 131 + width);
        for (char c : code) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>((hash ^ (hash >> 29)) % kSlots);
    }

    // On the heap: the wrappings are large, and the blocks object may live on a stack.
    std::vector<Key> keys_ = std::vector<Key>(kSlots);
    std::size_t kept_ = 0;
    std::vector<WrappedText> wrappings_ = std::vector<WrappedText>(kSlots);
};

}  // namespace statrep
