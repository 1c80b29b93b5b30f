#!/usr/bin/env bash
# scripts/install_missing.sh [--no-install-recommends] PACKAGE...: installs with apt-get the
# Debian packages of the list that are not installed yet (nothing is fetched when all are
# there); the option leaves out the packages they only recommend.
set -euo pipefail
options=()
if [ "${1:-}" = --no-install-recommends ]; then
  options+=("$1")
  shift
fi
missing=()
for package in "$@"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${options[@]}" "${missing[@]}"
fi
