// REF and AMT writers with their dental filters.
#include "segments/reference_segments.h"

#include "segments/field_tests.h"
#include "segments/code_lists.h"

namespace segments {

namespace {
// Writes single references and amounts as REF and AMT segments. Each writer first applies its
// value rules, and REF_2300 and AMT_2300 also the dental filter, before beginning the segment, so
// a refused value leaves the segment buffer untouched. A false result can thus come from a rule or
// from the minimum length given to emit.
constexpr std::string_view kDentalReferenceQualifiers = "|G3|4N|F8|9F|G1|6R|D9|23|IG|SY|Y4|1W|D8|2U|FY|NF|TJ|T4|";
// Includes "EAF", which lets the remaining liability of a line adjudication through in dental
// mode.
constexpr std::string_view kDentalAmountQualifiers = "|F5|MA|D|AAE|B6|F2|AU|D8|T|EAF|";
}  // namespace

bool REF_2300(x12out::Output& x12, std::string_view qualifier, std::string_view value, const char* trace_label) {
    x12out::Output::trace_label(trace_label);
    // Only the exact text "0" is refused here; "00" or "0.00" goes on.
    if (value == "0") return false;
    if (x12.guide.is_dental() && !segments::list_has_code(kDentalReferenceQualifiers, qualifier)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("REF");
    seg.element(qualifier);
    seg.element_cut(value, guide_width(x12.guide, 30, 50));
    // "REF" + separator + qualifier + separator: a REF without a value is not written.
    return x12.emit(1, qualifier.size() + 5);
}

bool REF_2300_ID(x12out::Output& x12, std::string_view qualifier, std::string_view identifier,
                 std::string_view payer_identifier) {
    x12out::Output::trace_label("REF_2300_ID");
    if (identifier == "0") return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("REF");
    seg.element(qualifier);
    seg.element_cut(identifier, guide_width(x12.guide, 30, 50));
    // In 4010 mode a payer identifier is ignored and the segment ends with REF02.
    if (!x12.guide.is_4010() && !payer_identifier.empty()) {
        seg.empty_element();
        seg.raw("2U");
        seg.component_separator();
        seg.element(payer_identifier, 30);
    }
    return x12.emit(1, qualifier.size() + 5);
}

bool AMT_2300(x12out::Output& x12, std::string_view qualifier, std::string_view amount) {
    x12out::Output::trace_label("AMT_2300");
    if (amount == "0") return false;
    // Must stay below the test for "0": done earlier, an explicit zero marked "Z" would be refused
    // like a plain one.
    if (begins_with(amount, "Z")) amount = "0";
    if (x12.guide.is_dental() && !segments::list_has_code(kDentalAmountQualifiers, qualifier)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("AMT");
    seg.element(qualifier);
    seg.element(amount);
    // The minimum follows the qualifier: "F5" gives 7, the length of "AMT", a separator, "F5" and
    // a separator, while "EAF" gives 8.
    return x12.emit(1, qualifier.size() + 5);
}

}  // namespace segments
