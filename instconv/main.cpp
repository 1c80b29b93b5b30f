// instconv: converts the institutional claims of TRANS.DAT in the current directory into
// the X12 837 file ANSI837.DAT.
#include <cstdio>

#include "emc/binary_stream.h"
#include "instconv/conversion_driver.h"

int main() {
    emc::use_binary_mode(stderr);
    x12out::SystemClock clock;
    return instconv::run_instconv(".", clock, stderr);
}
