#!/usr/bin/env bash
# Sets up what is missing and builds; then runs the programs on the bundled samples in a
# scratch directory:
#  - profconv on the sample TRANS.DAT (written from samples/trans.fixture by the fixture
#    writer), showing the 837 one segment per line;
#  - instconv on the institutional sample (samples/institutional.fixture), the same way;
#  - statrep on the sample 277, showing the report with descriptions from the sample code
#    tables (built into build/codetables/), then its import records and summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

work="$PWD/build/sample-run"
rm -rf "$work"
mkdir -p "$work/config/Corvantis"
build/bin/fixture-writer samples/emcsp501.dat samples/trans.fixture "$work/TRANS.DAT"
cp samples/emcsp501.dat samples/claim_status.277 samples/ANSI277.IMP "$work/"

# show_837 DIRECTORY: ANSI837.DAT one segment per line (the terminator is the ISA's last
# character).
show_837() {
  if [ -s "$1/ANSI837.DAT" ]; then
    local terminator
    terminator=$(head -c 106 "$1/ANSI837.DAT" | tail -c 1)
    tr "$terminator" '\n' < "$1/ANSI837.DAT"
  fi
}

echo "=== profconv ==="
profconv_status=0
(cd "$work" && ../bin/profconv) || profconv_status=$?
echo "profconv exit code: $profconv_status"
show_837 "$work"

echo
echo "=== instconv ==="
mkdir -p "$work/institutional"
build/bin/fixture-writer samples/emcspc60.dat samples/institutional.fixture "$work/institutional/TRANS.DAT"
cp samples/emcspc60.dat "$work/institutional/"
instconv_status=0
(cd "$work/institutional" && ../../bin/instconv) || instconv_status=$?
echo "instconv exit code: $instconv_status"
show_837 "$work/institutional"

# statrep finds the code tables through its settings file.
printf '[General]\nDataDirectory=%s\n' "$PWD/build/codetables" > "$work/config/Corvantis/Quillfold.ini"
statrep_status=0
for mode in "" /IMPORT /DIR_ONE; do
  output=report.txt
  [ -n "$mode" ] && output="statrep${mode//\//_}.txt"
  echo
  echo "=== statrep claim_status.277 $output $mode ==="
  status=0
  (cd "$work" && XDG_CONFIG_HOME="$work/config" ../bin/statrep claim_status.277 "$output" $mode) || status=$?
  echo "statrep exit code: $status"
  tr -d '\r' < "$work/$output" | iconv -f WINDOWS-1252 -t UTF-8 2>/dev/null || tr -d '\r' < "$work/$output"
  [ "$status" -eq 0 ] || statrep_status=$status
done

[ "$profconv_status" -eq 0 ] && [ "$instconv_status" -eq 0 ] && [ "$statrep_status" -eq 0 ]
