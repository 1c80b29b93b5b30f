// Code descriptions as wrapped for the report, kept by text and width: the same few
// descriptions come back for every response, and wrapping them is a pure function of both.
#pragma once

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
        TextMap& texts = by_width_[width];
        auto found = texts.find(description);
        if (found != texts.end()) return found->second;
        // The code tables are finite, but the text for a code list qualifier with no table
        // names the qualifier, so a file can bring any number of texts: start over once
        // there are many.
        if (texts.size() >= kMaxEntries) texts.clear();
        return texts.emplace(std::string(description), WrapText(description, width)).first->second;
    }

private:
    static constexpr std::size_t kMaxEntries = 1024;
    // Finds a text by a string_view without making a std::string of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextMap = std::unordered_map<std::string, WrappedText, TextHash, std::equal_to<>>;
    std::unordered_map<std::size_t, TextMap> by_width_;
};

}  // namespace statrep
