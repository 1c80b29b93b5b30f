#!/usr/bin/env bash
# Converts a generated TRANS.DAT of N claims (default 100000; the claims of the bundled
# sample samples/trans.fixture in turn) with profconv and reports claims per second, input
# MB/s, peak resident memory, and the time of a plain line copy of the same file (the I/O
# floor) with the ratio. Usage: bash bench/run_benchmark.sh [CLAIMS] [BUILD_DIR]
# (without BUILD_DIR everything is built into build/ first).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/converter_benchmark.sh
converter_benchmark profconv samples/emcsp501.dat samples/trans.fixture bench/out "$@"
