// The error the fixture writer raises for a fixture it cannot turn into TRANS.DAT
// records, or for a file it cannot read or write. The message names the fixture line.
#pragma once

#include <stdexcept>
#include <string>

namespace fixture {

class FixtureError : public std::runtime_error {
public:
    // line_number 0 means the problem does not belong to one fixture line.
    FixtureError(unsigned line_number, const std::string& problem)
        : std::runtime_error(line_number == 0
                                 ? problem
                                 : "fixture line " + std::to_string(line_number) + ": " + problem),
          line_number_(line_number) {}

    unsigned line_number() const noexcept { return line_number_; }

private:
    unsigned line_number_;
};

}  // namespace fixture
