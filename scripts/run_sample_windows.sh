#!/usr/bin/env bash
# Runs the Windows programs (build-windows/, cross-built by scripts/build_windows.sh) under
# wine on the bundled samples and compares every result with the Linux programs (build/,
# built here when missing) on the same input:
#  - the fixture writer's TRANS.DAT files are byte-identical;
#  - profconv's and instconv's exit codes and messages are byte-identical, and their 837s are
#    equal once the fields the local clock fills are masked (ISA09, ISA10, GS04, GS05, the
#    generated ISA13/IEA02, and a DTP*330 date taken from the clock);
#  - the converters' messages for a missing TRANS.DAT are byte-identical;
#  - statrep's report, import records and summary line, its exit codes and its messages are
#    byte-identical, the data directory coming from the registry on Windows and from the
#    settings file on Linux.
# Exits nonzero when anything differs or a program is missing. WINEPREFIX defaults to
# build-windows/wine.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

bash scripts/build_windows.sh
bash scripts/install_missing.sh cmake g++ make libgtest-dev libshp-dev
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${CLAIMS_BUILD_JOBS:-2}" --target profconv instconv fixture-writer statrep sample_code_tables

export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$root/build-windows/wine}"
# One wine server for all runs (each cold start costs seconds); it ends a minute after the
# last program.
mkdir -p "$WINEPREFIX"
wineserver -p60
wineboot -i >/dev/null 2>&1 || true

work="$root/build-windows/sample-run"
rm -rf "$work"
mkdir -p "$work/linux" "$work/windows"
failures=0
fail() {
  echo "DIFFERS: $*"
  failures=$((failures + 1))
}

# run SIDE DIRECTORY PROGRAM ARGUMENTS...: runs the Linux program or the Windows one under
# wine in DIRECTORY; standard error goes to DIRECTORY/NAME.err, the exit code to NAME.rc.
run() {
  local side=$1 directory=$2 program=$3 name
  shift 3
  name=${NAME:-$program}
  local status=0
  if [ "$side" = linux ]; then
    (cd "$directory" && "$root/build/bin/$program" "$@") 2>"$directory/$name.err" || status=$?
  else
    (cd "$directory" && STATREP_MESSAGES_TO_STDERR=1 wine "$root/build-windows/bin/$program.exe" "$@") \
      2>"$directory/$name.err" || status=$?
  fi
  echo "$status" >"$directory/$name.rc"
}

# same_bytes LABEL FILE...: each file of the Linux side equals its Windows counterpart.
same_bytes() {
  local label=$1 file
  shift
  for file in "$@"; do
    if [ ! -e "$work/linux/$file" ] && [ ! -e "$work/windows/$file" ]; then continue; fi
    cmp -s "$work/linux/$file" "$work/windows/$file" || fail "$label: $file"
  done
}

# masked_837 FILE: the 837 one segment per line with the clock's fields replaced by markers.
masked_837() {
  local terminator separator
  terminator=$(head -c 106 "$1" | tail -c 1)
  separator=$(head -c 4 "$1" | tail -c 1)
  awk -v RS="$terminator" -v FS="$separator" -v OFS="$separator" '
    $1 == "ISA" { $10 = "<YYMMDD>"; $11 = "<HHMM>"; $14 = "<ISA13>" }
    $1 == "GS" { run_date = $5; $5 = "<CCYYMMDD>"; $6 = "<HHMM>" }
    $1 == "DTP" && $2 == "330" && $4 == run_date { $4 = "<CCYYMMDD>" }
    $1 == "IEA" { $3 = "<ISA13>" }
    { print }' "$1"
}

# converter PROGRAM SUBDIRECTORY SPEC FIXTURE: writes TRANS.DAT with both fixture writers,
# converts it on both sides and compares.
converter() {
  local program=$1 subdirectory=$2 spec=$3 fixture=$4 side
  for side in linux windows; do
    mkdir -p "$work/$side/$subdirectory"
    cp "$spec" "$work/$side/$subdirectory/"
    NAME=fixture-writer run "$side" "$work/$side/$subdirectory" fixture-writer \
      "$(winpath_for "$side" "$root/$spec")" "$(winpath_for "$side" "$root/$fixture")" TRANS.DAT
    run "$side" "$work/$side/$subdirectory" "$program"
    mkdir -p "$work/$side/$subdirectory/missing"
    NAME=$program-missing run "$side" "$work/$side/$subdirectory/missing" "$program"
  done
  same_bytes "fixture writer" "$subdirectory/TRANS.DAT" "$subdirectory/fixture-writer.rc"
  same_bytes "$program" "$subdirectory/$program.rc" "$subdirectory/$program.err" \
    "$subdirectory/missing/$program-missing.rc" "$subdirectory/missing/$program-missing.err"
  if [ -s "$work/linux/$subdirectory/ANSI837.DAT" ] && [ -s "$work/windows/$subdirectory/ANSI837.DAT" ]; then
    diff <(masked_837 "$work/linux/$subdirectory/ANSI837.DAT") \
      <(masked_837 "$work/windows/$subdirectory/ANSI837.DAT") >"$work/$subdirectory-837.diff" ||
      fail "$program: ANSI837.DAT beyond the clock fields (see $work/$subdirectory-837.diff)"
  else
    fail "$program: ANSI837.DAT missing or empty"
  fi
  echo "$program: exit codes $(cat "$work/linux/$subdirectory/$program.rc") (Linux)," \
    "$(cat "$work/windows/$subdirectory/$program.rc") (Windows)"
}

# winpath_for SIDE PATH: PATH as the program of that side names it.
winpath_for() {
  if [ "$1" = windows ]; then winepath -w "$2" 2>/dev/null; else echo "$2"; fi
}

converter profconv professional samples/emcsp501.dat samples/trans.fixture
converter instconv institutional samples/emcspc60.dat samples/institutional.fixture

if [ ! -x build-windows/bin/statrep.exe ]; then
  echo "MISSING: build-windows/bin/statrep.exe; statrep not compared"
  failures=$((failures + 1))
else
  # The code tables of the Linux build, found through the registry on Windows and the
  # settings file on Linux.
  cp -r build/codetables "$work/codetables"
  mkdir -p "$work/config/Corvantis"
  printf '[General]\nDataDirectory=%s\n' "$work/codetables" >"$work/config/Corvantis/Quillfold.ini"
  wine reg add 'HKCU\Software\Corvantis\Quillfold\General' /v DataDirectory /t REG_SZ \
    /d "$(winepath -w "$work/codetables")" /f >/dev/null
  for side in linux windows; do
    mkdir -p "$work/$side/statrep"
    cp samples/claim_status.277 samples/ANSI277.IMP "$work/$side/statrep/"
    export XDG_CONFIG_HOME="$work/config"
    for mode in "" /IMPORT /DIR_ONE; do
      output=report.txt
      [ -n "$mode" ] && output="statrep${mode//\//_}.txt"
      NAME="${output%.txt}" run "$side" "$work/$side/statrep" statrep claim_status.277 "$output" $mode
    done
    NAME=statrep-usage run "$side" "$work/$side/statrep" statrep claim_status.277
    NAME=statrep-missing run "$side" "$work/$side/statrep" statrep absent.277 missing.txt
    unset XDG_CONFIG_HOME
  done
  for name in report statrep_IMPORT statrep_DIR_ONE statrep-usage statrep-missing; do
    same_bytes statrep "statrep/$name.rc" "statrep/$name.err" "statrep/$name.txt"
  done
  same_bytes statrep statrep/missing.txt statrep/ANSI277.ERR
  echo "statrep: report exit codes $(cat "$work/linux/statrep/report.rc") (Linux)," \
    "$(cat "$work/windows/statrep/report.rc") (Windows)"
fi

if [ "$failures" -eq 0 ]; then
  echo "Windows and Linux programs agree on the samples (results in $work)"
else
  echo "$failures difference(s) or missing program(s); results in $work"
  exit 1
fi
