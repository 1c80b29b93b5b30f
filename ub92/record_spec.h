// The UB-92 record specification: for each record index and field number, where the field
// lies in a stored record (0-based start, length) and its type code. Loaded once per run
// from the fixed 13-byte lines of emcspc<version>.dat.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "emc/record_spec.h"
#include "ub92/record_numbers.h"

namespace ub92 {

class RecordSpec {
public:
    static constexpr int kMaxFieldNumber = 98;
    static constexpr size_t kLineBytes = 13;
    // Records are kept in a work area of this many characters; a field reaching beyond it
    // is cut to what the area holds.
    static constexpr size_t kWorkArea = 999;

    // The spec of one field; an unknown index or field number gives the empty spec.
    const emc::FieldSpec& field(int index, int number) const {
        if (index < 1 || index >= kRecordIndexCount || number < 1 || number > kMaxFieldNumber) return empty_;
        return fields_[static_cast<size_t>(index)][static_cast<size_t>(number)];
    }

    // Every whole 13-byte line in order: bytes 1-2 record number, 3-4 field number, 5-7
    // start, 8-10 length (numbers padded with blanks), 11 type code; a later line for the
    // same field replaces an earlier one; a trailing partial line is ignored. Throws
    // FatalError 12 for a record number that is not supported and for a malformed line
    // (a field number outside 1-98 included).
    static RecordSpec parse(std::string_view bytes);

    // Loads "emcspc<version>.dat" from the directory ("" for the current one). Throws
    // FatalError 10 when it cannot be opened (or the version names no plain file name),
    // 14 when it cannot be read or closed.
    static RecordSpec load(const std::string& version, const std::string& directory = "");

    static std::string file_name(const std::string& version) { return "emcspc" + version + ".dat"; }

private:
    std::array<std::array<emc::FieldSpec, kMaxFieldNumber + 1>, kRecordIndexCount> fields_{};
    emc::FieldSpec empty_{};
};

}  // namespace ub92
