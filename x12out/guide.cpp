// The guide identifiers of each claim family and release.
#include "x12out/guide.h"

#include <cstring>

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

emc::BoundedText<12> Guide::version_code() const {
    char joined[16];
    std::string_view id = identifier();
    std::memcpy(joined, id.data(), id.size());
    std::memcpy(joined + id.size(), addenda_code_.view().data(), addenda_code_.size());
    return std::string_view(joined, id.size() + addenda_code_.size());
}

namespace {

bool is_letter_or_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

Guide guide_for_version(ClaimFamily family, std::string_view version) {
    bool test_marker = version.size() > 6 && version[6] == 'D';
    size_t addenda_start = test_marker ? 7 : 6;
    std::string_view addenda = addenda_start < version.size() ? version.substr(addenda_start) : std::string_view();
    size_t length = 0;
    while (length < addenda.size() && length < Guide::kAddendaCodeLength && is_letter_or_digit(addenda[length])) {
        ++length;
    }
    addenda = addenda.substr(0, length);
    X12Release release = version.substr(0, 6) == "005010" ? X12Release::k5010 : X12Release::k4010;
    return Guide(family, release, test_marker ? "D" : "", addenda);
}

emc::BoundedText<64> version_text(std::string_view field, char repetition) {
    char text[64];
    size_t n = field.size() < sizeof text ? field.size() : sizeof text;
    for (size_t i = 0; i < n; ++i) text[i] = field[i] == repetition ? ' ' : field[i];
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string_view(text, n);
}

}  // namespace x12out
