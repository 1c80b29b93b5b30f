// Assembling PWK from an attachment record's fields.
#include "segments/paperwork_segment.h"

#include "segments/field_tests.h"

namespace segments {

// Writes one attachment as a PWK segment, filling absent elements with empty ones so that the
// later ones keep their positions.
void PWK(x12out::Output& x12, const PaperworkFields& fields) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PWK");
    seg.element(fields.report_type, 2);
    seg.element(fields.transmission_code, 2);
    seg.empty_element();
    seg.empty_element();
    // The control number decides for the pair: a qualifier without one is dropped, and two empty
    // elements keep the description in PWK07.
    if (!is_blank(fields.control_number)) {
        seg.element(is_blank(fields.id_qualifier) ? std::string_view("AC") : fields.id_qualifier, 2);
        seg.element(fields.control_number, 80);
    } else {
        seg.empty_element();
        seg.empty_element();
    }
    seg.element(fields.description, 80);
    x12.emit(1, 7);
}

}  // namespace segments
