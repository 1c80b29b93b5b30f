#!/usr/bin/env bash
# Sets up what is missing, builds, writes the bundled sample TRANS.DAT with the fixture
# writer, converts it with profconv in a scratch directory and shows the 837 one segment
# per line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

work=build/sample-run
rm -rf "$work"
mkdir -p "$work"
build/bin/fixture-writer samples/emcsp501.dat samples/trans.fixture "$work/TRANS.DAT"
cp samples/emcsp501.dat "$work/"
status=0
(cd "$work" && ../bin/profconv) || status=$?
echo "profconv exit code: $status"
if [ -s "$work/ANSI837.DAT" ]; then
  terminator=$(head -c 106 "$work/ANSI837.DAT" | tail -c 1)
  tr "$terminator" '\n' < "$work/ANSI837.DAT"
fi
exit "$status"
