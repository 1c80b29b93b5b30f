// Reading the fixed columns of the first record.
#include "emc/first_record.h"

namespace emc {

std::string_view without_line_end(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string declared_version(std::string_view first_record, VersionColumns columns) {
    std::string version(columns.length, ' ');
    for (size_t i = 0; i < columns.length; ++i) {
        size_t offset = columns.offset + i;
        if (offset < first_record.size()) version[i] = first_record[offset];
    }
    return version;
}

bool declared_version_is_usable(std::string_view first_record, VersionColumns columns) {
    if (first_record.size() < columns.offset + columns.length) return false;
    std::string_view version = first_record.substr(columns.offset, columns.length);
    for (char c : version) {
        unsigned char code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return version.find("..") == std::string_view::npos;
}

std::string printable_version(std::string version) {
    for (char& c : version) {
        unsigned char code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127) c = ' ';
    }
    return version;
}

}  // namespace emc
