// Certification and condition segments of a professional service line: ambulance
// transport (CR1), spinal manipulation (CR2), equipment and oxygen certification (CR3,
// CR5) and the condition indicators (CRC). Ambulance and spinal data are written at line
// level only where they differ from the records loop 2300 reported.
#include <iterator>

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/line_supplements.h"
#include "professional/ambulance_fields.h"
#include "segments/field_tests.h"

namespace lineloops {

namespace {

// Two-character condition codes in the order they were added; room for twelve.
class ConditionCodes {
public:
    void add(std::string_view code) {
        // A code beyond the twelfth is dropped silently, so raise kRoom if a list can grow longer.
        if (count_ < kRoom) codes_[count_++] = code;
    }
    size_t size() const { return count_; }
    std::string_view operator[](size_t i) const { return codes_[i]; }

private:
    static constexpr size_t kRoom = 12;
    // Views, not copies: the text behind a code must outlive the list. String literals and the
    // entries of the condition table meet that.
    std::string_view codes_[kRoom];
    size_t count_ = 0;
};

// Changes in these columns make a line's ambulance record worth its own CR1. The two lists differ
// in {44, 44}, which counts under 4010 only.
constexpr ColumnRange kCr1Columns4010[] = {{40, 42}, {44, 44}, {52, 52}, {54, 297}};
constexpr ColumnRange kCr1Columns[] = {{40, 42}, {52, 52}, {54, 297}};
// CRC has its own columns, apart from those of CR1, so a line can repeat one segment without the
// other. Under 4010 the second range starts at 45 instead of 47 and the last column is 300 instead
// of 321.
constexpr ColumnRange kCrcColumns4010[] = {{43, 43}, {45, 51}, {53, 53}, {300, 300}};
constexpr ColumnRange kCrcColumns[] = {{43, 43}, {47, 51}, {53, 53}, {321, 321}};
constexpr ColumnRange kCr2Columns[] = {{75, 75}, {85, 245}};

// The line ambulance test: the claim has an ambulance record and the line a transport
// reason, and the force flag is "Y" or the line's own GA0 record comes after the claim's
// and differs from it in the columns.
bool line_ambulance_differs(professional::ClaimState& claim, emc::FieldRef force_flag, const ColumnRange* columns,
                            size_t count) {
    // Row 0 means that the claim level has no ambulance record; the result is then false even if
    // the line carries the force flag.
    int claim_row = claim.claim_level.ambulance_row;
    emc::FieldValue reason, force;
    int line_row = claim.field(emc::fields::ga0::transport_reason, reason);
    if (claim_row == 0 || reason.empty()) return false;
    claim.field(force_flag, force);
    if (force.view() == "Y") return true;
    // The row test comes first, so a line that still reads the claim's own record is rejected
    // without comparing any text.
    return line_row > claim_row &&
           record_columns_differ(claim.records.row_text(line_row), claim.records.row_text(claim_row), columns, count);
}

// "1" as "I", "2" as "S", "3" as "R"; any other character as it is.
std::string_view certification_type(const emc::FieldValue& type) {
    // An empty type ends in the default branch and gives an empty element.
    switch (type.at(0)) {
        case '1':
            return "I";
        case '2':
            return "S";
        case '3':
            return "R";
        default:
            return type.slice(0, 1);
    }
}

// CR106: "012.0" gives "12"; an empty distance gives "0".
std::string_view transport_distance(std::string_view distance) {
    // Only an exact ".0" ending is removed, so "012.5" becomes "12.5". The empty test has to come
    // after the removal, because ".0" alone leaves nothing and must also give "0".
    if (distance.size() >= 2 && distance.substr(distance.size() - 2) == ".0") distance.remove_suffix(2);
    if (distance.empty()) return "0";
    return emc::skip_leading_zeros_keeping_one(distance);
}

// Writes the codes from position first on, at most count of them, and stops early when the list
// ends. With an empty list the segment still carries category and answer, so callers either test
// the size beforehand or pass a minimum_length for emit.
void write_condition_segment(x12out::Output& x12, std::string_view category, std::string_view answer,
                             const ConditionCodes& codes, size_t first, size_t count, size_t minimum_length) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CRC");
    seg.element(category);
    seg.element(answer);
    for (size_t i = first; i < first + count && i < codes.size(); ++i) seg.element(codes[i]);
    x12.emit(1, minimum_length);
}

// Any answer other than Y or N, including an empty one, adds the code to neither list.
void add_yes_no(const emc::FieldValue& answer, std::string_view code, ConditionCodes& yes, ConditionCodes& no) {
    if (answer.at(0) == 'Y') yes.add(code);
    if (answer.at(0) == 'N') no.add(code);
}

}  // namespace

// Repeats the ambulance data for the line when line_ambulance_differs allows it. The choice of
// column list and the transport code element depend on the same 4010 flag.
void CR1_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CR1_2400");
    bool mode_4010 = x12.guide.is_4010();
    bool differs = mode_4010 ? line_ambulance_differs(claim, emc::fields::fb0::force_line_cr1, kCr1Columns4010,
                                                      std::size(kCr1Columns4010))
                             : line_ambulance_differs(claim, emc::fields::fb0::force_line_cr1, kCr1Columns,
                                                      std::size(kCr1Columns));
    if (!differs) return;
    emc::FieldValue weight, transport_code, reason, distance, pick_up, drop_off, round_trip, stretcher;
    claim.field(emc::fields::ga0::patient_weight, weight);
    claim.field(emc::fields::ga0::transport_code, transport_code);
    claim.field(emc::fields::ga0::transport_reason, reason);
    claim.field(emc::fields::ga0::transport_distance, distance);
    claim.field(emc::fields::ga0::pick_up_description, pick_up);
    claim.field(emc::fields::ga0::drop_off_description, drop_off);
    claim.field(emc::fields::ga0::round_trip_purpose, round_trip);
    claim.field(emc::fields::ga0::stretcher_purpose, stretcher);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CR1");
    // The unit is sent only together with a weight, whereas the "DH" unit below is unconditional
    // because transport_distance yields at least "0".
    seg.element(weight.empty() ? "" : "LB");
    seg.element(weight.view(), 10);
    // Outside 4010 the element stays empty but is still written, so that the reason keeps its
    // place as the fourth element.
    seg.element(mode_4010 ? transport_code.view() : std::string_view(), 1);
    seg.element(reason.view(), 1);
    seg.element("DH");
    seg.element(transport_distance(distance.view()));
    seg.element(pick_up.view());
    seg.element(drop_off.view());
    seg.element(emc::trim_leading_blanks(round_trip.view()));
    seg.element(emc::trim_leading_blanks(stretcher.view()));
    x12.emit(1, 0);
}

// Needs at least one of the three spinal values. Unlike the ambulance test, the force flag here
// also works when the claim level has no spinal record, since claim_row is looked at only without
// it.
void CR2_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CR2_2400");
    emc::FieldValue condition, description, xray, force;
    // The row of this read stands for the line's whole GC0 record in the comparison below.
    int line_row = claim.field(emc::fields::gc0::patient_condition, condition);
    claim.field(emc::fields::gc0::condition_description, description);
    claim.field(emc::fields::gc0::xray_available, xray);
    if (condition.empty() && description.empty() && xray.empty()) return;
    claim.field(emc::fields::fb0::force_line_cr2, force);
    if (force.view() != "Y") {
        int claim_row = claim.claim_level.spinal_row;
        // Both row tests precede the row_text calls, so no text is requested for row 0 and a line
        // reading the claim's own record stops here.
        if (claim_row == 0 || line_row <= claim_row ||
            !record_columns_differ(claim.records.row_text(line_row), claim.records.row_text(claim_row), kCr2Columns,
                                   std::size(kCr2Columns))) {
            return;
        }
    }
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CR2");
    // Seven empty elements put the condition in CR208; after one more gap the description fills
    // CR210 and CR211, and the X-ray answer is CR212.
    for (int element = 1; element <= 7; ++element) seg.empty_element();
    seg.element(condition.view());
    seg.empty_element();
    // The description is split by position, not at a word: 100 characters give 80 in the first
    // element and 20 in the second.
    seg.element(description.slice(0, 80));
    seg.element(description.slice(80, 80));
    seg.element(xray.view());
    x12.emit(1, 0);
}

// Takes type and months from GU0, and turns to GX0 only if both are empty. The two records are not
// mixed: a GU0 with months but no type gives a CR3 with an empty type.
void CR3_2400(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue type, months;
    claim.field(emc::fields::gu0::certification_type, type);
    claim.field(emc::fields::gu0::length_of_need, months);
    if (type.empty() && months.empty()) {
        // Under 4010 the oxygen certification in GX0 is reported by CR5_2400 instead, so using it
        // here would report it twice.
        if (x12.guide.is_4010()) return;
        claim.field(emc::fields::gx0::oxygen_certification_type, type);
        claim.field(emc::fields::gx0::oxygen_length_of_need, months);
        if (type.empty() && months.empty()) return;
    }
    x12out::Output::trace_label("CR3_2400");
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CR3");
    seg.element(certification_type(type));
    seg.element("MO");
    seg.element(emc::skip_leading_zeros_keeping_one(months.view()));
    x12.emit(1, 0);
}

// Carries the oxygen certification as a segment of its own. Type or months must be present; blood
// gas or saturation values alone do not produce a CR5.
void CR5_2400(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue type, months, blood_gas, saturation, test_condition, answers;
    claim.field(emc::fields::gx0::oxygen_certification_type, type);
    claim.field(emc::fields::gx0::oxygen_length_of_need, months);
    if (type.empty() && months.empty()) return;
    x12out::Output::trace_label("CR5_2400");
    claim.field(emc::fields::gx0::arterial_blood_gas, blood_gas);
    claim.field(emc::fields::gx0::oxygen_saturation, saturation);
    claim.field(emc::fields::gx0::test_condition, test_condition);
    claim.field(emc::fields::gx0::yes_no_answers, answers);
    std::string_view condition = test_condition.slice(0, 1);
    // The replacements are letters, so no later test can match an earlier result. A character
    // other than 1, 2 or 3 is sent as it is.
    if (condition == "1") condition = "R";
    if (condition == "2") condition = "E";
    if (condition == "3") condition = "S";
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CR5");
    seg.element(certification_type(type));
    seg.element(emc::skip_leading_zeros_keeping_one(months.view()));
    for (int element = 3; element <= 10; ++element) seg.empty_element();
    seg.element(emc::signed_number_to_decimal(blood_gas.view(), 1));
    seg.element(emc::signed_number_to_decimal(saturation.view(), 1));
    seg.element(condition);
    // Answers past the end of a short value are absent, not "Y".
    seg.element(answers.at(0) == 'Y' ? "1" : "");
    seg.element(answers.at(1) == 'Y' ? "2" : "");
    seg.element(answers.at(2) == 'Y' ? "3" : "");
    x12.emit(1, 0);
}

// Sorts the line's ambulance answers into a yes list and a no list, then writes both, yes first.
// The table flags in_4010 and in_5010 choose which conditions are asked.
void CRC_2400_ambulance(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CRC_2400_AMB ");
    bool mode_4010 = x12.guide.is_4010();
    bool differs = mode_4010 ? line_ambulance_differs(claim, emc::fields::fb0::force_line_crc, kCrcColumns4010,
                                                      std::size(kCrcColumns4010))
                             : line_ambulance_differs(claim, emc::fields::fb0::force_line_crc, kCrcColumns,
                                                      std::size(kCrcColumns));
    if (!differs) return;
    ConditionCodes yes, no;
    emc::FieldValue answer;
    for (const professional::AmbulanceCondition& condition : professional::kAmbulanceConditions) {
        if (mode_4010 ? !condition.in_4010 : !condition.in_5010) continue;
        claim.field(condition.answer, answer);
        add_yes_no(answer, condition.code, yes, no);
    }
    for (const ConditionCodes* list : {&yes, &no}) {
        std::string_view answer_code = list == &yes ? "Y" : "N";
        // A segment takes five codes, so seven yes codes give one CRC with five and a second with
        // two. This call is made for an empty list too, where the segment is just "CRC*07*Y",
        // eight characters long; the last argument hands that length to emit as the minimum.
        write_condition_segment(x12, "07", answer_code, *list, 0, 5, 8);
        if (list->size() > 5) write_condition_segment(x12, "07", answer_code, *list, 5, 5, 8);
    }
}

// Code "65" is fixed and the field supplies the answer. Any non-blank first character is sent, not
// just Y or N.
void CRC_2400_hospice(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue employee;
    claim.field(emc::fields::fa0::hospice_employee, employee);
    if (emc::is_blank_char(employee.at(0))) return;
    x12out::Output::trace_label("CRC_2400_HOSPICE ");
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CRC");
    seg.element("70");
    seg.element(employee.slice(0, 1));
    seg.element("65");
    x12.emit(1, 0);
}

// Can write two groups. Category "11" comes from GX0 and exists under 4010 only; category "09"
// comes from GU0 and is tried in every mode, so a 4010 line may get both.
void CRC_2400_equipment(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CRC_2400_DMERC ");
    emc::FieldValue first, second, third;
    if (x12.guide.is_4010()) {
        claim.field(emc::fields::gx0::oxygen_answer, first);
        claim.field(emc::fields::gx0::condition_indicator, second);
        claim.field(emc::fields::gx0::test_condition_4010, third);
        if (!first.empty() || !second.empty() || !third.empty()) {
            ConditionCodes yes, no;
            // One answer can settle two codes, and not always the same way: "N" puts "AL" in the
            // yes list but "37" in the no list, while "D" says nothing about "AL".
            switch (first.at(0)) {
                case 'N':
                    yes.add("AL");
                    no.add("37");
                    break;
                case 'Y':
                    no.add("AL");
                    no.add("37");
                    break;
                case 'D':
                    yes.add("37");
                    break;
                default:
                    break;
            }
            add_yes_no(second, "38", yes, no);
            add_yes_no(third, "P1", yes, no);
            // The size tests are needed because a filled field need not yield a code: a third
            // value of "1" adds nothing. At most four codes can land in one list (AL, 37, 38, P1),
            // so a single segment holds them.
            if (yes.size() > 0) write_condition_segment(x12, "11", "Y", yes, 0, 4, 0);
            if (no.size() > 0) write_condition_segment(x12, "11", "N", no, 0, 4, 0);
        }
    }
    // The variables are reused from here on; the GX0 values read above no longer matter.
    claim.field(emc::fields::gu0::condition_indicator_zv, first);
    claim.field(emc::fields::gu0::condition_indicator_38, second);
    // GX0 stands in only when GU0 gives neither indicator, and not under 4010, where the same GX0
    // field has already gone into category "11".
    if (!x12.guide.is_4010() && first.empty() && second.empty())
        claim.field(emc::fields::gx0::condition_indicator, second);
    if (first.empty() && second.empty()) return;
    ConditionCodes yes, no;
    add_yes_no(first, "ZV", yes, no);
    add_yes_no(second, "38", yes, no);
    // Two codes at most can be in each list, ZV and 38, hence the count of 2.
    if (yes.size() > 0) write_condition_segment(x12, "09", "Y", yes, 0, 2, 0);
    if (no.size() > 0) write_condition_segment(x12, "09", "N", no, 0, 2, 0);
}

// Fixes the order of the segments within the line. Each function decides for itself whether it has
// something to write, but the restriction of CR2 and CR5 to 4010 exists only here, so calling
// those two directly bypasses it.
void write_line_certifications(x12out::Output& x12, professional::ClaimState& claim) {
    CR1_2400(x12, claim);
    if (x12.guide.is_4010()) CR2_2400(x12, claim);
    CR3_2400(x12, claim);
    if (x12.guide.is_4010()) CR5_2400(x12, claim);
    CRC_2400_ambulance(x12, claim);
    CRC_2400_hospice(x12, claim);
    CRC_2400_equipment(x12, claim);
}

}  // namespace lineloops
