// Expected output files of the process tests: their location and their line ends. The
// expected files are kept with LF line ends; statrep ends its lines with CR LF.
#pragma once

#include <string>

namespace statrep_test {

inline std::string Golden(const std::string& name) { return std::string(STATREP_GOLDEN_DIR) + "/" + name; }

// Every LF of the text becomes CR LF.
inline std::string WithCrLf(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

}  // namespace statrep_test
