// Element-list segments and the other payer's patient NM1.
#include "segments/other_payer_segments.h"

namespace segments {

bool write_element_list(x12out::Output& x12, std::string_view segment_id, const std::string_view* elements,
                        size_t count, size_t minimum_length) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin(segment_id);
    for (size_t index = 0; index < count; ++index) seg.element(elements[index]);
    return x12.emit(1, minimum_length);
}

void NM1_other_payer_patient(x12out::Output& x12, std::string_view identifier) {
    x12out::Output::trace_label("NM1_2330C");
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("QC");
    seg.element("1");
    for (int element = 3; element <= 7; ++element) seg.empty_element();
    seg.element("MI");
    seg.element(identifier, 80);
    // "NM1*QC*1******MI" and its separators: a segment without the identifier is not written.
    x12.emit(1, 17);
}

}  // namespace segments
