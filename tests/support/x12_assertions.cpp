// The GoogleTest form of the X12 check: a failure message lists every problem.
#include "tests/support/x12_checker.h"

namespace x12check {

::testing::AssertionResult IsWellFormedX12(std::string_view bytes) {
    std::vector<std::string> problems = check_x12(bytes);
    if (problems.empty()) {
        return ::testing::AssertionSuccess() << "well-formed X12 of " << bytes.size() << " bytes";
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "X12 output has " << problems.size() << " problem(s):";
    for (const std::string& problem : problems) failure << "\n  " << problem;
    return failure;
}

}  // namespace x12check
