// Loop 2440: LQ names the certificate form of the line (GU0 field 73, or the oxygen form
// when the line has oxygen data) and FRM answers its questions from GU0 and GX0 fields.
#include <cctype>
#include <cstdio>

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/form_questions.h"
#include "lineloops/line_supplements.h"

namespace lineloops {

namespace {

// The value of the digits at the start of a text; "0" when there are none.
unsigned long long leading_number(std::string_view text) {
    // Reading stops after 18 digits, which keeps the value below 10^18 and so within 64 bits;
    // further digits are ignored. "0012A" gives 12.
    unsigned long long value = 0;
    // The cast matters because isdigit is undefined for negative char values.
    for (size_t i = 0; i < text.size() && i < 18 && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + static_cast<unsigned long long>(text[i] - '0');
    }
    return value;
}

bool yes_no_or_w(char c) { return c == 'Y' || c == 'N' || c == 'W'; }

// FRM01 the question, the answer in element 2 to 5 (the ones before it empty).
void write_answer(x12out::Output& x12, std::string_view question, int element, std::string_view answer) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("FRM");
    seg.element(question);
    // Element 4, for example, gets two empty elements (2 and 3) before the answer; with element 2
    // the loop does not run.
    for (int position = 2; position < element; ++position) seg.empty_element();
    seg.element(answer);
    x12.emit(1, 0);
}

// Turns one input answer into FRM segments: the condition field may veto it, then the kind picks
// the element and the conversion. Depending on kind and value this writes nothing, one segment or,
// for ThreeAnswers, up to three.
void answer_question(x12out::Output& x12, professional::ClaimState& claim, const FormQuestion& question,
                     const emc::FieldValue& answer) {
    // Field number 0 means the question has no condition. An empty condition field counts as 0
    // too, so it suppresses the answer just as "00" does.
    if (question.condition_field != 0) {
        emc::FieldValue condition;
        claim.field(emc::FieldRef{emc::GU0, question.condition_field}, condition);
        if (leading_number(condition.view()) == 0) return;
    }
    std::string converted;
    char number[24];
    switch (question.kind) {
        case AnswerKind::YesNo:
        case AnswerKind::YesNoWhole:
            // An answer that is not Y, N or W moves to FRM03 unshortened, so free text in a yes/no
            // field is still sent.
            if (!yes_no_or_w(answer.at(0))) {
                write_answer(x12, question.question, 3, answer.view());
            } else {
                write_answer(x12, question.question, 2,
                             question.kind == AnswerKind::YesNo ? answer.slice(0, 1) : answer.view());
            }
            return;
        case AnswerKind::FirstCharacter:
            write_answer(x12, question.question, 2, answer.slice(0, 1));
            return;
        case AnswerKind::Whole:
            write_answer(x12, question.question, 2, answer.view());
            return;
        case AnswerKind::Text:
            write_answer(x12, question.question, 3, answer.view());
            return;
        case AnswerKind::Number:
        case AnswerKind::Number1:
        case AnswerKind::Percent:
            // Number1 and Percent are converted alike, with one implied decimal, and differ in the
            // element they fill.
            converted = emc::signed_number_to_decimal(answer.view(), question.kind == AnswerKind::Number ? 0 : 1);
            // The test is on the converted text, so it depends on a zero being rendered as exactly
            // "0".
            if (question.nonzero_only && converted == "0") return;
            write_answer(x12, question.question, question.kind == AnswerKind::Percent ? 5 : 3, converted);
            return;
        case AnswerKind::Integer: {
            // "007" is sent as "7". An answer without leading digits counts as 0 and is sent as
            // "0" unless the question is nonzero_only.
            unsigned long long value = leading_number(answer.view());
            if (question.nonzero_only && value == 0) return;
            std::snprintf(number, sizeof number, "%llu", value);
            write_answer(x12, question.question, 3, number);
            return;
        }
        case AnswerKind::Date:
            write_answer(x12, question.question, 4, answer.view());
            return;
        case AnswerKind::NoZeros: {
            // An answer of zeros alone leaves nothing, and then no FRM is written at all.
            std::string_view without_zeros = emc::skip_leading_zeros(answer.view());
            if (!without_zeros.empty()) write_answer(x12, question.question, 3, without_zeros);
            return;
        }
        case AnswerKind::TestCondition:
            // Only the first character is tested, but the whole answer is sent.
            if (answer.at(0) == '1' || answer.at(0) == '2' || answer.at(0) == '3') {
                write_answer(x12, question.question, 3, answer.view());
            }
            return;
        case AnswerKind::ThreeAnswers: {
            // The question numbers come from this list, not from the table entry, whose question
            // text is unused for this kind. "YXN" writes question 7 with Y and question 9 with N.
            static constexpr std::string_view kQuestions[] = {"7", "8", "9"};
            for (size_t i = 0; i < 3; ++i) {
                char c = answer.at(i);  // past the end of a short answer: absent
                if (c == 'Y' || c == 'N') write_answer(x12, kQuestions[i], 2, answer.slice(i, 1));
            }
            return;
        }
    }
}

// The question sources in the order their answers are written. Most are generic answer
// fields that only the form gives a meaning, so the question tables keep field numbers.
struct QuestionSource {
    Source source;
    // A field number inside the record that source names; it is matched against
    // FormQuestion::field.
    int field;
};
// This order decides the order of the FRM segments, and it is not numeric: GU0 74 and 75 come
// before 58, and GX0 22 to 24 before 20. A field used in the question table but missing here is
// never read as an answer.
constexpr QuestionSource kSourceOrder[] = {
    {Source::GU0, 7},  {Source::GU0, 26}, {Source::GU0, 27}, {Source::GU0, 28}, {Source::GU0, 29},
    {Source::GU0, 30}, {Source::GU0, 31}, {Source::GU0, 32}, {Source::GU0, 33}, {Source::GU0, 34},
    {Source::GU0, 35}, {Source::GU0, 36}, {Source::GU0, 37}, {Source::GU0, 38}, {Source::GU0, 39},
    {Source::GU0, 40}, {Source::GU0, 43}, {Source::GU0, 44}, {Source::GU0, 45}, {Source::GU0, 50},
    {Source::GU0, 51}, {Source::GU0, 52}, {Source::GU0, 53}, {Source::GU0, 54}, {Source::GU0, 55},
    {Source::GU0, 56}, {Source::GU0, 57}, {Source::GU0, 74}, {Source::GU0, 75}, {Source::GU0, 58},
    {Source::GU0, 59}, {Source::GU0, 60}, {Source::GU0, 61}, {Source::GU0, 62}, {Source::GU0, 63},
    {Source::GU0, 64}, {Source::GU0, 65}, {Source::GU0, 66}, {Source::GU0, 67}, {Source::GU0, 68},
    {Source::GU0, 69}, {Source::GU0, 70}, {Source::GU0, 71}, {Source::GX0, 22}, {Source::GX0, 23},
    {Source::GX0, 24}, {Source::GX0, 20}, {Source::GX0, 26}, {Source::GX0, 5},  {Source::GX0, 14},
    {Source::GX0, 17}, {Source::GX0, 18}, {Source::GX0, 19}, {Source::GX0, 27},
};

// Answers of these sources that begin with "D" are sent with "W".
bool d_becomes_w(const QuestionSource& source) {
    // The range covers GU0 fields 26 to 45; in GX0 it is field 5 alone. A leading "D" in other
    // fields is sent unchanged.
    return source.source == Source::GU0 ? (source.field >= 26 && source.field <= 45) : source.field == 5;
}

}  // namespace

// Looks at the first six input characters and drops the punctuation among them, so "484.03" gives
// "48403". Six characters plus the terminator fill the seven-byte buffer exactly.
size_t normalize_form(std::string_view form_text, char (&normalized)[7]) {
    size_t length = 0;
    for (size_t i = 0; i < form_text.size() && i < 6; ++i) {
        if (std::isalnum(static_cast<unsigned char>(form_text[i]))) normalized[length++] = form_text[i];
    }
    normalized[length] = '\0';
    return length;
}

// Five characters decide the match, so a sixth, such as a revision letter, is ignored; the first
// matching entry wins.
int form_index(std::string_view normalized_form) {
    for (int index = 0; index < kFormCount; ++index) {
        if (normalized_form.substr(0, 5) == kFormTable[index].substr(0, 5)) return index;
    }
    return -1;
}

// Decides the line's form and keeps it in the claim state, where FRM_2440 finds it; it must
// therefore run before FRM_2440 for the same line.
void LQ_2440(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("LQ_2440");
    professional::CurrentForm& form = claim.adjudication.form;
    // The reset keeps the previous line's form from leaking into this one when one of the early
    // returns below is taken.
    form = professional::CurrentForm{};
    emc::FieldValue text, oxygen;
    claim.field(emc::fields::gu0::form_identifier, text);
    form.text = text.view();
    // Without a form identifier, oxygen data imply the oxygen form. Under 4010 that takes a test
    // condition beginning with 1, 2 or 3; otherwise a filled GX0 record identifier is enough. Both
    // spellings normalize to "48403".
    if (text.empty()) {
        if (x12.guide.is_4010()) {
            claim.field(emc::fields::gx0::test_condition_4010, oxygen);
            if (oxygen.at(0) == '1' || oxygen.at(0) == '2' || oxygen.at(0) == '3') form.text = "48403";
        } else {
            claim.field(emc::fields::gx0::record_id, oxygen);
            if (!oxygen.empty()) form.text = "484.03";
        }
    }
    if (form.text.empty()) return;
    char normalized[7];
    size_t length = normalize_form(form.text.view(), normalized);
    form.normalized = std::string_view(normalized, length);
    form.index = form_index(form.normalized.view());
    // A form that is not in the table gets no LQ, and the negative index makes FRM_2440 skip its
    // questions as well.
    if (form.index < 0) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("LQ");
    seg.element("UT");
    // A 4010 receiver gets the identifier without punctuation ("48403"), the others get it as it
    // was entered ("484.03").
    seg.element(x12.guide.is_4010() ? form.normalized.view() : form.text.view());
    x12.emit(1, 0);
}

// The outer loop walks the sources and the inner one the question table, so segments follow
// kSourceOrder first and table order only among questions fed by the same field.
void FRM_2440(x12out::Output& x12, professional::ClaimState& claim) {
    const professional::CurrentForm& form = claim.adjudication.form;
    if (form.index < 0) return;
    x12out::Output::trace_label("FRM_2440");
    emc::FieldValue answer;
    for (const QuestionSource& source : kSourceOrder) {
        claim.field(emc::FieldRef{source.source == Source::GU0 ? emc::GU0 : emc::GX0, source.field}, answer);
        if (answer.empty()) continue;
        // Done before the questions are looked up, so that a yes/no question sees "W" and answers
        // in FRM02 instead of falling through to FRM03.
        if (d_becomes_w(source) && answer.at(0) == 'D') answer.data()[0] = 'W';
        // There is no break after a match, because one field may answer several questions of the
        // same form.
        for (size_t i = 0; i < kFormQuestionCount; ++i) {
            const FormQuestion& question = kFormQuestions[i];
            if (question.form_index != form.index || question.source != source.source ||
                question.field != source.field) {
                continue;
            }
            // Under 4010 the oxygen form asks question "2" only.
            if (x12.guide.is_4010() && form.index == kOxygenFormIndex && question.question != "2") continue;
            answer_question(x12, claim, question, answer);
        }
    }
}

}  // namespace lineloops
