// Code descriptions as wrapped for the report, kept by text and width: the same few
// descriptions come back for every response, and wrapping them is a pure function of both.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "statrep/string_utilities.h"

namespace statrep {

class WrappedDescriptionCache {
public:
    // WrapText(description, width), wrapped once per distinct text and width. The reference
    // stays valid until the next call.
    const WrappedText& Get(std::string_view description, std::size_t width) {
        // A text seen lately is found by a few of its bytes and then compared whole, without
        // hashing all of it.
        Recent& recent = recent_[recent_slot(description, width)];
        if (recent.wrapped && recent.width == width && recent.text == description) return *recent.wrapped;
        TextMap& texts = by_width_[width];
        auto found = texts.find(description);
        if (found == texts.end()) {
            // The code tables are finite, but the text for a code list qualifier with no table
            // names the qualifier, so a file can bring any number of texts: start over once
            // there are many.
            if (texts.size() >= kMaxEntries) {
                texts.clear();
                recent_.fill(Recent{});
            }
            found = texts.emplace(std::string(description), WrapText(description, width)).first;
        }
        // The map's nodes keep their address until it is cleared, which also empties recent_.
        recent = {width, found->first, &found->second};
        return found->second;
    }

private:
    struct Recent {
        std::size_t width = 0;
        std::string_view text;
        const WrappedText* wrapped = nullptr;
    };
    static constexpr std::size_t kRecentSlots = 256;
    static std::size_t recent_slot(std::string_view text, std::size_t width) {
        std::size_t mix = text.size() * 131 + width;
        std::size_t n = text.size();
        for (std::size_t i = 0; i < 4 && i < n; ++i) {
            mix = mix * 31 + static_cast<unsigned char>(text[i]);
            mix = mix * 31 + static_cast<unsigned char>(text[n - 1 - i]);
            mix = mix * 31 + static_cast<unsigned char>(text[n / 2 + i / 2]);
        }
        return (mix ^ (mix >> 11)) % kRecentSlots;
    }

    static constexpr std::size_t kMaxEntries = 1024;
    // Finds a text by a string_view without making a std::string of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextMap = std::unordered_map<std::string, WrappedText, TextHash, std::equal_to<>>;
    std::unordered_map<std::size_t, TextMap> by_width_;
    std::array<Recent, kRecentSlots> recent_{};
};

}  // namespace statrep
