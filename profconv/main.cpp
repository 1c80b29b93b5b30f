// profconv: converts the professional and dental claims of TRANS.DAT in the current
// directory into the X12 837 file ANSI837.DAT.
#include <cstdio>

#include "profconv/conversion_driver.h"

int main() {
    x12out::SystemClock clock;
    return profconv::run_profconv(".", clock, stderr);
}
