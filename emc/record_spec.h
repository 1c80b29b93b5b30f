// The EMC record specification: for each record type and field number, where the field
// lies in a stored record (0-based start, length) and its type code. Loaded once per run
// from the fixed 15-byte lines of emcsp<version>.dat.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "emc/record_types.h"

namespace emc {

struct FieldSpec {
    uint16_t start = 0;
    uint16_t length = 0;
    char type = 0;  // a digit type code is kept as its numeric value
};

class RecordSpec {
public:
    static constexpr int kMaxFieldNumber = 98;
    static constexpr int kFieldSlots = kMaxFieldNumber + 1;  // slot 0 is reserved
    static constexpr size_t kLineBytes = 15;

    // The spec of one field; an unknown type or field number gives the empty spec.
    const FieldSpec& field(int type, int number) const {
        if (type < 0 || type >= kRecordTypeCount || number < 1 || number > kMaxFieldNumber)
            return empty_;
        return fields_[static_cast<size_t>(type)][static_cast<size_t>(number)];
    }

    void set(int type, int number, FieldSpec spec);

    // Reads the specification from its bytes: every whole 15-byte line in order, a later
    // line for the same field replacing an earlier one; a trailing partial line is ignored.
    // Throws FatalError 12 for an unknown record ID or a malformed line.
    static RecordSpec parse(std::string_view bytes);

    // Loads "emcsp<version>.dat" from the given directory ("" for the current one).
    // Throws FatalError 10 when it cannot be opened, 14 when it cannot be read or closed.
    static RecordSpec load(const std::string& version, const std::string& directory = "");

    // The file name a version selects: "emcsp" + version + ".dat".
    static std::string file_name(const std::string& version);

private:
    std::array<std::array<FieldSpec, kFieldSlots>, kRecordTypeCount> fields_{};
    FieldSpec empty_{};
};

}  // namespace emc
