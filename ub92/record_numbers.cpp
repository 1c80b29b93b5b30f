// The table of supported record numbers.
#include "ub92/record_numbers.h"

#include <array>

namespace ub92 {

namespace {

// Record numbers in index order: index 1 is 01, index 45 is 99.
constexpr std::array<int, 45> kNumbers = {1,  2,  10, 11, 20, 21, 25, 26, 30, 31, 32, 34, 37, 38, 39,
                                          40, 41, 44, 50, 53, 54, 55, 57, 58, 59, 60, 61, 63, 64, 65,
                                          66, 67, 68, 69, 70, 71, 72, 73, 74, 80, 81, 90, 91, 95, 99};

constexpr std::array<signed char, 100> make_index() {
    std::array<signed char, 100> index{};
    for (size_t number = 0; number < index.size(); ++number) index[number] = -1;
    for (size_t i = 0; i < kNumbers.size(); ++i) index[static_cast<size_t>(kNumbers[i])] = static_cast<signed char>(i + 1);
    return index;
}

constexpr std::array<signed char, 100> kIndexOfNumber = make_index();

}  // namespace

int record_index(int number) {
    if (number < 0 || number > 99) return -1;
    return kIndexOfNumber[static_cast<size_t>(number)];
}

int record_number(int index) {
    if (index < 1 || index > static_cast<int>(kNumbers.size())) return 0;
    return kNumbers[static_cast<size_t>(index - 1)];
}

emc::RecordRole record_role(int number) {
    using emc::RecordRole;
    switch (number) {
    case 1:
    case 2:
    case 10:
    case 11:
        return RecordRole::kFileOrBatchHeader;
    case 20:
        return RecordRole::kClaimHeader;
    case 30:
        return RecordRole::kPayer;
    case 90:
        return RecordRole::kClaimTrailer;
    case 91:
        return RecordRole::kUnplaced;
    case 95:
    case 99:
        return RecordRole::kBatchOrFileTrailer;
    default:
        break;
    }
    if (is_payer_child(number)) return RecordRole::kPayerChild;
    if (is_service_line(number)) return RecordRole::kServiceLine;
    if (is_line_child(number)) return RecordRole::kServiceLineChild;
    return RecordRole::kClaimRecord;
}

int read_record_number(std::string_view line) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (line.size() < 2 || !digit(line[1])) return -1;
    if (line[0] == ' ') return line[1] - '0';
    if (!digit(line[0])) return -1;
    return (line[0] - '0') * 10 + (line[1] - '0');
}

}  // namespace ub92
