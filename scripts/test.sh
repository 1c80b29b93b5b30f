#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test; then the same tests again built
# with the address and undefined-behaviour sanitizers (scripts/test_sanitized.sh); then
# every fuzz target for a short time over its seeds (scripts/fuzz.sh); then the tests
# cross-built for Windows and run under wine (scripts/test_windows.sh), and the Windows
# programs on the samples compared with the Linux ones (scripts/run_sample_windows.sh).
# Any failure or finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash scripts/test_sanitized.sh
bash scripts/fuzz.sh all "${FUZZ_SECONDS:-20}"
bash scripts/test_windows.sh
bash scripts/run_sample_windows.sh
