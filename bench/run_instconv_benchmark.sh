#!/usr/bin/env bash
# Converts a generated institutional TRANS.DAT of N claims (default 100000; the claims of
# bench/institutional_claims.fixture in turn, UB-92 layout samples/emcspc60.dat) with
# instconv and reports claims per second, input MB/s, peak resident memory, and the time of
# a plain line copy of the same file (the I/O floor, measured in the same run) with the
# ratio. Run by hand, never by the tests.
# Usage: bash bench/run_instconv_benchmark.sh [CLAIMS] [BUILD_DIR]
# (without BUILD_DIR everything is built into build/ first).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/converter_benchmark.sh
converter_benchmark instconv samples/emcspc60.dat bench/institutional_claims.fixture bench/out-instconv "$@"
