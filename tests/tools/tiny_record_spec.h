// A small hand-made record specification for the fixture writer's tests, written in the
// 15-byte line format of the specification file.
#pragma once

#include <cstdio>
#include <string>

namespace fixture_test {

// One specification line: ID, 2-digit field number, one ignored byte, 3-digit start,
// 3-digit length, type code, CR LF.
inline std::string spec_line(const char* id, int number, int start, int length, char type) {
    char line[32];
    std::snprintf(line, sizeof line, "%.3s%02d %03d%03d%c\r\n", id, number, start, length, type);
    return line;
}

// AA0: name 3-22, version text 23-28 (record 29 long; @245 lies beyond it).
// CA0: control 3-12, amount 13-17, flag 18 (record 19 long).
// DA0: code 3, name 4-28, and field 11 at 20-29 overlapping the name (record 30 long).
// ZA0 has no fields.
inline std::string tiny_record_spec_bytes() {
    return spec_line("AA0", 1, 0, 3, 'X') + spec_line("AA0", 2, 3, 20, 'X') +
           spec_line("AA0", 50, 23, 6, 'X') + spec_line("CA0", 1, 0, 3, 'X') +
           spec_line("CA0", 2, 3, 10, 'X') + spec_line("CA0", 3, 13, 5, 'N') +
           spec_line("CA0", 40, 18, 1, 'X') + spec_line("DA0", 4, 3, 1, 'X') +
           spec_line("DA0", 10, 4, 25, 'X') + spec_line("DA0", 11, 20, 10, 'X');
}

}  // namespace fixture_test
