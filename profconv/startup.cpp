// Reading the fixed columns of the first record.
#include "profconv/startup.h"

namespace profconv {

std::string_view without_line_end(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string emc_version_of(std::string_view first_record) {
    std::string version(kEmcVersionLength, ' ');
    for (size_t i = 0; i < kEmcVersionLength; ++i) {
        size_t offset = kEmcVersionOffset + i;
        if (offset < first_record.size()) version[i] = first_record[offset];
    }
    return version;
}

bool emc_version_is_usable(std::string_view first_record) {
    if (first_record.size() < kEmcVersionOffset + kEmcVersionLength) return false;
    std::string_view version = first_record.substr(kEmcVersionOffset, kEmcVersionLength);
    for (char c : version) {
        unsigned char code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return version.find("..") == std::string_view::npos;
}

}  // namespace profconv
