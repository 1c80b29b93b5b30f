// Segments of the other-payer loops that both converters write the same way: the MIA and
// MOA adjudication segments as lists of elements, and the 4010 NM1 QC naming the patient's
// identifier at the other payer.
#pragma once

#include <cstddef>
#include <string_view>

#include "x12out/output.h"

namespace segments {

// A segment made of the given elements in order (empty ones left empty), emitted with the
// minimum length; returns whether it was written.
bool write_element_list(x12out::Output& x12, std::string_view segment_id, const std::string_view* elements,
                        size_t count, size_t minimum_length);

// 4010: NM1*QC*1, empty NM103 to NM107, NM108 "MI" and NM109 the identifier (at most 80);
// nothing without an identifier.
void NM1_other_payer_patient(x12out::Output& x12, std::string_view identifier);

}  // namespace segments
