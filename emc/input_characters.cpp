// The characters read as blanks.
#include "emc/input_characters.h"

namespace emc {

InputCharacterFilter::InputCharacterFilter(std::string_view delimiters) {
    for (int code = 0; code < 256; ++code) blanked_[static_cast<size_t>(code)] = code < 0x20 || code >= 0x7F;
    for (char delimiter : delimiters) blanked_[static_cast<unsigned char>(delimiter)] = true;
}

}  // namespace emc
