// profconv: converts the professional and dental claims of TRANS.DAT in the current
// directory into the X12 837 file ANSI837.DAT.
#include <cstdio>

#include "emc/binary_stream.h"
#include "profconv/conversion_driver.h"

int main() {
    emc::use_binary_mode(stderr);
    x12out::SystemClock clock;
    return profconv::run_profconv(".", clock, stderr);
}
