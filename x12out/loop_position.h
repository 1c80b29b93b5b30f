// The last envelope or loop level written, kept as the six-character text the driver
// compares in plain character order ("0000  " < "0010  " < ... < "2010AA" < "2400  ").
#pragma once

#include <cstring>
#include <string_view>

namespace x12out {

class LoopPosition {
public:
    LoopPosition() { set("0000  "); }

    void set(std::string_view position) {
        std::memset(text_, ' ', 6);
        std::memcpy(text_, position.data(), position.size() < 6 ? position.size() : 6);
    }
    std::string_view text() const { return {text_, 6}; }

    bool below(std::string_view other) const { return text() < other; }
    bool above(std::string_view other) const { return text() > other; }
    // Comparisons of the first five characters only.
    std::string_view level() const { return text().substr(0, 5); }
    bool level_below(std::string_view five) const { return level() < five; }
    bool level_above(std::string_view five) const { return level() > five; }

private:
    char text_[6];
};

}  // namespace x12out
