// Secondary identifiers of a claim (DAM records of its current DA0 payer record) or of a
// service line (JAN records of its FA0 record), as REF segments will carry them.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_table.h"
#include "emc/field_ref.h"

namespace professional {

class SecondaryIdTable {
public:
    static constexpr int kRows = 25;
    struct Row {
        emc::BoundedText<50> identifier;
        emc::BoundedText<3> qualifier;
        emc::BoundedText<30> additional_text;
    };

    // From the DAM records under the current DA0 row: fields 6, 7, 8. An identifier
    // without a qualifier gets "9F" when EA0 field 24 has a value, else "G1".
    void build_claim_level(emc::ClaimTable& claim);
    // From the JAN records under the current FA0 row: fields 7, 8, 9, no default.
    void build_line_level(emc::ClaimTable& claim);

    // First row from first_row on with this qualifier (and this identifier when one is
    // given), or -1.
    int find(std::string_view qualifier, std::string_view identifier, int first_row = 0) const;

    const Row& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    void clear();

private:
    void build(emc::ClaimTable& claim, int parent_type, emc::FieldRef identifier, bool default_qualifier);

    std::array<Row, kRows> rows_{};
};

}  // namespace professional
