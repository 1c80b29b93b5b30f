#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, then configures and
# builds everything into build/ (programs in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_missing.sh cmake g++ make libgtest-dev libshp-dev

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
