// Blanking of separators and line breaks inside the fields of import records and summary lines.
#include "statrep/text/field_text.h"

namespace statrep {

std::string FieldText(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == kFieldSeparator || c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace statrep
