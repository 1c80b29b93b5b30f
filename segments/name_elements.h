// NM103 to NM107 of an NM1 segment, the same for every loop that names a person or an
// organisation: name widths follow the guide (4010 or 5010).
#pragma once

#include <string_view>

#include "x12out/guide.h"
#include "x12out/segment_buffer.h"

namespace segments {

// A person: the last name cut to 35/60, the first name cut to 25/35, the middle name (at
// most 25), an empty NM106 and the suffix (at most 10).
void append_person_name_elements(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view last,
                                 std::string_view first, std::string_view middle, std::string_view suffix);

// An organisation: the name cut to 35/60 and empty NM104 to NM107.
void append_organisation_name_elements(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view name);

// Starts an NM1 segment of a person (NM102 "1") or of an entity named like one ("2"): NM101
// the entity code, then NM103 to NM107 as append_person_name_elements.
void begin_person_nm1(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view entity, bool person,
                      std::string_view last, std::string_view first, std::string_view middle, std::string_view suffix);

// Starts an NM1 segment of an organisation: NM101 the entity code, NM102 "2", then NM103 to
// NM107 as append_organisation_name_elements.
void begin_organisation_nm1(x12out::SegmentBuffer& seg, const x12out::Guide& mode, std::string_view entity,
                            std::string_view name);

// NM108 and NM109: the qualifier and the identifier (at most 80 characters). They go
// together: a blank identifier leaves both elements empty.
void append_identifier_elements(x12out::SegmentBuffer& seg, std::string_view qualifier, std::string_view identifier);

}  // namespace segments
