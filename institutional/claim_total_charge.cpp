// Adding the trailer's charges into CLM02.
#include "institutional/claim_total_charge.h"

#include <cstdio>
#include <cstdlib>

#include "emc/text_helpers.h"

namespace institutional {

namespace {

// The amount of a field, false when the field holds something that is no number.
bool amount(std::string_view field, double& value) {
    std::string decimal = emc::signed_number_to_decimal(field, 2);
    value = std::strtod(decimal.c_str(), nullptr);
    return !decimal.empty() || field.empty();
}

}  // namespace

std::string claim_total_charge(std::string_view covered, std::string_view non_covered) {
    double covered_amount = 0, non_covered_amount = 0;
    if (!amount(covered, covered_amount) || !amount(non_covered, non_covered_amount)) return {};
    double cents = (covered_amount + non_covered_amount) * 100;
    bool negative = cents < 0;
    // The count of cents goes back through the conversion, which would read a leading minus
    // sign as a digit's place and drop it: the sign is put back in front.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%015.0f", negative ? -cents : cents);
    std::string total = emc::signed_number_to_decimal(digits, 2);
    if (negative && total != "0") total.insert(0, 1, '-');
    return total;
}

}  // namespace institutional
