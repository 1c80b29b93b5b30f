// The guide identifiers of each claim family and release.
#include "x12out/guide.h"

namespace x12out {

Guide::Guide(ClaimFamily family, X12Release release, std::string_view test_marker, std::string_view addenda_code)
    : family_(family), release_(release), test_marker_(test_marker), addenda_code_(addenda_code) {}

std::string_view Guide::identifier() const {
    bool is_4010 = release_ == X12Release::k4010;
    switch (family_) {
    case ClaimFamily::kDental:
        return is_4010 ? "004010X097" : "005010X224";
    case ClaimFamily::kInstitutional:
        return is_4010 ? "004010X096" : "005010X223";
    case ClaimFamily::kProfessional:
        break;
    }
    return is_4010 ? "004010X098" : "005010X222";
}

Guide guide_for_version(ClaimFamily family, std::string_view version) {
    bool test_marker = version.size() > 6 && version[6] == 'D';
    size_t addenda_start = test_marker ? 7 : 6;
    std::string_view addenda = addenda_start < version.size() ? version.substr(addenda_start, 3) : std::string_view();
    X12Release release = version.substr(0, 6) == "005010" ? X12Release::k5010 : X12Release::k4010;
    return Guide(family, release, test_marker ? "D" : "", addenda);
}

}  // namespace x12out
