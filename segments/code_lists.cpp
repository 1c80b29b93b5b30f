// Relationship code normalisation and qualifier list tests.
#include "segments/code_lists.h"

#include "emc/text_helpers.h"

namespace segments {

bool list_has_code(std::string_view list, std::string_view code) {
    if (code.empty()) return false;
    size_t position = 0;
    while (position < list.size()) {
        size_t end = list.find('|', position);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(position, end - position) == code) return true;
        position = end + 1;
    }
    return false;
}


std::string normalize_relationship_code(std::string_view code, bool dental_mode, bool mode_4010) {
    std::string result(code);
    if (dental_mode) {
        if (result == "43" || result == "17" || result == "10") result = "19";
        else if (result == "23" || result == "24") result = "76";
    }
    if (!mode_4010 && !list_has_code("|01|18|19|20|21|39|40|53|G8|", result)) result = "G8";
    return result;
}

std::string_view secondary_id_qualifier_test_value(std::string_view qualifier) {
    qualifier = emc::trim_both_ends(qualifier);
    if (list_has_code("|1A|1B|1C|1D|1E|1H|", qualifier)) return "G2";
    return qualifier;
}

}  // namespace segments
