// The forms a durable medical equipment certificate can name, and which input field
// answers which of each form's questions in which element of FRM.
#pragma once

#include <cstddef>
#include <string_view>

namespace lineloops {

inline constexpr int kFormCount = 21;
inline constexpr int kOxygenFormIndex = 20;
// The form identifiers in form table order.
extern const std::string_view kFormTable[kFormCount];

enum class AnswerKind {
    YesNo,          // Y/N/W: FRM02 its first character, else FRM03 the answer
    YesNoWhole,     // as YesNo, FRM02 the whole answer
    FirstCharacter, // FRM02 the first character
    Whole,          // FRM02 the whole answer
    Text,           // FRM03 the answer
    Number,         // FRM03 converted, 0 implied decimals
    Number1,        // FRM03 converted, 1 implied decimal
    Integer,        // FRM03 the value of the leading digits
    Date,           // FRM04 the answer
    Percent,        // FRM05 converted, 1 implied decimal
    NoZeros,        // FRM03 without leading zeros, nothing when that leaves nothing
    TestCondition,  // FRM03 the answer when it begins with 1, 2 or 3
    ThreeAnswers,   // questions 7, 8, 9 from the first three characters, Y or N only
};

enum class Source { GU0, GX0 };

struct FormQuestion {
    int form_index;
    std::string_view question;
    Source source;
    int field;
    AnswerKind kind;
    bool nonzero_only = false;  // written only when the value is not "0"
    int condition_field = 0;    // a GU0 field whose leading digits must not give 0
};

extern const FormQuestion kFormQuestions[];
extern const size_t kFormQuestionCount;

}  // namespace lineloops
