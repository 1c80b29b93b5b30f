#!/usr/bin/env bash
# Cross-builds the unit and program tests for 64-bit Windows into build-windows-tests/ and runs
# them with ctest under wine64 (the toolchain's cross-compiling emulator). Arguments go to ctest
# (e.g. -R statrep). The tests have a build directory of their own so that build-windows/ stays
# the programs-only build scripts/build_windows.sh makes, without GoogleTest or test targets.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_missing.sh --no-install-recommends cmake make g++-mingw-w64-x86-64-posix wine64 libgtest-dev

build=build-windows-tests
# GoogleTest is built for Windows from the sources of libgtest-dev; the tests are listed when
# ctest runs them, under wine, not at build time.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCLAIMS_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j"${CLAIMS_BUILD_JOBS:-2}"

# A wine prefix of the build's own, made once; one wine server is kept running for the whole
# run so that each test program does not start (and wait for) a server of its own.
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
# No .NET or HTML engine is installed into the prefix: console programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k || true' EXIT
# wineboot makes the prefix the first time and starts wine's service processes every time.
# Started here, with nothing attached to their output: a service started by a test program
# would inherit that test's output pipe and keep it open, and ctest would wait for it forever.
wineboot -i </dev/null >/dev/null 2>&1

# Now and then wine fails to start a test program at all (it ends at once without a line of
# output, about once in a thousand starts here); such a test is run a second time. A test
# that fails on its own fails both times, and ctest reports it.
ctest --test-dir "$build" --output-on-failure -j"${CLAIMS_TEST_JOBS:-2}" --repeat until-pass:2 "$@"
