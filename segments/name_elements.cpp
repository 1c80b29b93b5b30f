// NM103 to NM107 of persons and organisations.
#include "segments/name_elements.h"

#include "segments/field_tests.h"

namespace segments {

// Builds the name part of NM1 segments in layers: the begin functions write NM101 and NM102 and
// hand over to the append functions for NM103 to NM107. Elements are placed purely by call order,
// so append_identifier_elements has to follow directly to reach NM108 and NM109. Nothing here
// emits the segment; that is left to the caller.
void append_person_name_elements(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view last,
                                 std::string_view first, std::string_view middle, std::string_view suffix) {
    seg.element_cut(last, guide_width(mode, 35, 60));
    seg.element_cut(first, guide_width(mode, 25, 35));
    seg.element(middle, 25);
    // Holds the place of NM106, without which the suffix would move out of NM107.
    seg.empty_element();
    seg.element(suffix, 10);
}

void append_organisation_name_elements(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view name) {
    seg.element_cut(name, guide_width(mode, 35, 60));
    // Four empty elements, 4 to 7, so that the next element appended is NM108.
    for (int element = 4; element <= 7; ++element) seg.empty_element();
}

void begin_person_nm1(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view entity, bool person,
                      std::string_view last, std::string_view first, std::string_view middle, std::string_view suffix) {
    seg.begin("NM1");
    seg.element(entity);
    // The flag changes NM102 only; an entity that is not a person still gets its first name,
    // middle name and suffix written.
    seg.element(person ? "1" : "2");
    append_person_name_elements(seg, mode, last, first, middle, suffix);
}

void begin_organisation_nm1(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view entity,
                            std::string_view name) {
    seg.begin("NM1");
    seg.element(entity);
    seg.element("2");
    append_organisation_name_elements(seg, mode, name);
}

void append_identifier_elements(x12out::SegmentBuffer& seg, std::string_view qualifier, std::string_view identifier) {
    // Tested once for both elements: qualifier "XX" with an identifier of three blanks gives two
    // empty elements, not a qualifier standing alone.
    const bool blank = is_blank(identifier);
    seg.element(blank ? std::string_view() : qualifier);
    seg.element(blank ? std::string_view() : identifier, 80);
}

}  // namespace segments
