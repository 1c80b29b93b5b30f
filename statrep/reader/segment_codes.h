// Segment identifiers and short qualifiers packed into one number, so that the reader, the
// loop parser and the response store compare them as integers instead of as texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace statrep {

// A text of up to seven characters packed with its length; every longer text packs to
// kLongShortText, which no text of seven characters or fewer packs to. Equal packed values
// mean equal texts whenever one of them is short.
using ShortTextCode = std::uint64_t;
inline constexpr ShortTextCode kLongShortText = ~ShortTextCode{0};

constexpr ShortTextCode PackShortText(std::string_view text) {
    auto byte = [&text](std::size_t i) {
        return static_cast<ShortTextCode>(static_cast<unsigned char>(text[i])) << (48 - 8 * i);
    };
    ShortTextCode code = static_cast<ShortTextCode>(text.size()) << 56;
    // One step per character without a loop: identifiers are packed for every segment read.
    switch (text.size()) {
        case 7: code |= byte(6); [[fallthrough]];
        case 6: code |= byte(5); [[fallthrough]];
        case 5: code |= byte(4); [[fallthrough]];
        case 4: code |= byte(3); [[fallthrough]];
        case 3: code |= byte(2); [[fallthrough]];
        case 2: code |= byte(1); [[fallthrough]];
        case 1: code |= byte(0); [[fallthrough]];
        case 0: return code;
        default: return kLongShortText;
    }
}

// The identifiers the loop parser and the envelope walk look for.
namespace segment_code {
inline constexpr ShortTextCode kAMT = PackShortText("AMT"), kDMG = PackShortText("DMG"),
                               kDTP = PackShortText("DTP"), kHL = PackShortText("HL"),
                               kNM1 = PackShortText("NM1"), kPER = PackShortText("PER"),
                               kQTY = PackShortText("QTY"), kREF = PackShortText("REF"),
                               kSE = PackShortText("SE"), kST = PackShortText("ST"),
                               kSTC = PackShortText("STC"), kSVC = PackShortText("SVC"),
                               kTRN = PackShortText("TRN"), kGE = PackShortText("GE"),
                               kGT = PackShortText("GT"), kIEA = PackShortText("IEA"),
                               kISA = PackShortText("ISA");
}  // namespace segment_code

}  // namespace statrep
