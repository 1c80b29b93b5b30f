// The implementation guide a claim is written under: claim family (professional, dental,
// institutional), X12 release (4010 or 5010), the optional test marker and addenda code.
// Guide selection sets it per claim; writers ask it the mode questions.
#pragma once

#include <cstdint>
#include <string_view>

#include "emc/bounded_text.h"

namespace x12out {

enum class ClaimFamily : std::uint8_t { kProfessional, kDental, kInstitutional };
enum class X12Release : std::uint8_t { k4010, k5010 };

class Guide {
public:
    // Characters of an addenda code ("A1", "A2").
    static constexpr size_t kAddendaCodeLength = 2;

    Guide() = default;
    // The test marker is "D" or empty; the addenda code is what follows it (e.g. "A1").
    Guide(ClaimFamily family, X12Release release, std::string_view test_marker, std::string_view addenda_code);

    ClaimFamily family() const { return family_; }
    X12Release release() const { return release_; }

    bool is_4010() const { return release_ == X12Release::k4010; }
    bool is_5010() const { return release_ == X12Release::k5010; }
    bool is_dental() const { return family_ == ClaimFamily::kDental; }
    bool is_institutional() const { return family_ == ClaimFamily::kInstitutional; }
    // 5010 without an addenda code, with "A1", or with any other addenda code.
    bool is_base_5010() const { return is_5010() && addenda_code_.empty(); }
    bool is_a1_5010() const { return is_5010() && addenda_code_ == "A1"; }
    bool is_other_addenda_5010() const { return is_5010() && !is_base_5010() && !is_a1_5010(); }

    // "005010X222", "005010X224", "005010X223", "004010X098", "004010X097", "004010X096".
    std::string_view identifier() const;
    // The version GS08 and (5010) ST03 carry: the identifier followed by the addenda code.
    emc::BoundedText<12> version_code() const;
    std::string_view test_marker() const { return test_marker_.view(); }
    std::string_view addenda_code() const { return addenda_code_.view(); }

private:
    ClaimFamily family_ = ClaimFamily::kProfessional;
    X12Release release_ = X12Release::k5010;
    emc::BoundedText<1> test_marker_;
    emc::BoundedText<kAddendaCodeLength> addenda_code_;
};

// The guide a version text names for a claim family, the same rule in both converters:
// "005010" in characters 1-6 selects 5010, anything else 4010; a "D" in character 7 is the
// test marker, and the addenda code follows it, or starts at character 7 when there is no
// test marker. The addenda code is the letters and digits found there, at most as many as
// the guides' own codes have ("A1"): a version element never carries anything else.
Guide guide_for_version(ClaimFamily family, std::string_view version);

// A header's version text as guide selection compares and reads it: the repetition
// separator counts as a blank wherever it stands (the claim table blanks it only while a
// 5010 guide is selected, and the same header must read the same after a 4010 claim),
// trailing blanks removed.
emc::BoundedText<64> version_text(std::string_view field, char repetition);

}  // namespace x12out
