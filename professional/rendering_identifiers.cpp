// The qualifier test of the rendering provider identifiers.
#include "professional/rendering_identifiers.h"

#include "segments/field_tests.h"
#include "segments/code_lists.h"

namespace professional {

bool rendering_qualifier_accepted(const x12out::Guide& mode, emc::BoundedText<3>& qualifier) {
    if (qualifier.empty() || segments::is_primary_qualifier(qualifier.view())) return false;
    if (mode.is_4010()) return true;
    return segments::secondary_id_qualifier_test(qualifier, "|0B|1G|G2|LU|");
}

}  // namespace professional
