#!/usr/bin/env bash
# Cross-builds the programs for 64-bit Windows with Debian's mingw-w64 into build-windows/
# (programs in build-windows/bin/*.exe), installing the cross compiler and wine64 (which runs
# them here) when they are missing. The tests are not built. The Linux build is untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake make g++-mingw-w64-x86-64-posix wine64)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  # Only what the cross build and wine need: the recommended packages (fonts, 32-bit wine,
  # desktop integration) are of no use to console programs.
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLAIMS_BUILD_TESTS=OFF >/dev/null
targets=(profconv instconv fixture-writer)
# statrep links only once its code tables have a dBASE reader (see statrep/CMakeLists.txt).
if cmake --build build-windows --target help | grep -qw statrep; then
  targets+=(statrep)
else
  echo "build_windows.sh: no dBASE reader for Windows: statrep.exe is not linked" >&2
  targets+=(statrep_app)
fi
cmake --build build-windows -j"${CLAIMS_BUILD_JOBS:-2}" --target "${targets[@]}"
