#!/usr/bin/env bash
# Cross-builds the programs for 64-bit Windows with Debian's mingw-w64 into build-windows/
# (programs in build-windows/bin/*.exe), installing the cross compiler and wine64 (which runs
# them here) when they are missing. The tests are not built. The Linux build is untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only what the cross build and wine need: the packages they merely recommend (fonts, 32-bit
# wine, desktop integration) are of no use to console programs.
bash scripts/install_missing.sh --no-install-recommends cmake make g++-mingw-w64-x86-64-posix wine64

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCLAIMS_BUILD_TESTS=OFF >/dev/null
# statrep reads its code tables with the project's own dBASE reader there (no shapelib).
cmake --build build-windows -j"${CLAIMS_BUILD_JOBS:-2}" --target profconv instconv statrep fixture-writer
