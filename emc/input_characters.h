// Characters of an input record that are read as blanks: the run's X12 delimiters (a value
// holding one would split an element) and every character outside the printable ASCII
// range that X12 elements may carry: control characters (a stray CR, tab or NUL), DEL and
// bytes 0x80-0xFF. A receiver's front end rejects a file holding any of them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace emc {

class InputCharacterFilter {
public:
    // The delimiters given are read as blanks as well as the non-printable characters.
    explicit InputCharacterFilter(std::string_view delimiters = {});

    // Replaces, in place, every character read as a blank.
    void apply(char* text, size_t length) const {
        for (size_t i = 0; i < length; ++i) {
            if (blanked_[static_cast<unsigned char>(text[i])]) text[i] = ' ';
        }
    }
    bool blanks(char c) const { return blanked_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> blanked_{};
};

}  // namespace emc
