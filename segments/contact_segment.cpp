// Assembly of the PER segment and its rule that a contact carries a number.
#include "segments/contact_segment.h"

#include "emc/text_helpers.h"

namespace segments {

ContactSegment::ContactSegment(x12out::SegmentBuffer& segment, std::string_view name, size_t name_width,
                               size_t number_width)
    : segment_(segment), number_width_(number_width) {
    segment_.begin("PER");
    segment_.element("IC");
    segment_.element(name, name_width);
}

bool ContactSegment::number(std::string_view qualifier, std::string_view number) {
    std::string_view value = emc::cut_and_trim(number, number_width_);
    if (value.empty()) return false;
    segment_.element(qualifier);
    segment_.element(value);
    has_number_ = true;
    return true;
}

void ContactSegment::extension(std::string_view extension) {
    if (!has_number_) return;
    number("EX", extension);
}

bool ContactSegment::complete() {
    if (!has_number_) segment_.clear();
    return has_number_;
}

}  // namespace segments
