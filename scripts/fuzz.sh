#!/usr/bin/env bash
# scripts/fuzz.sh TARGET SECONDS: builds the fuzz harnesses (clang, libFuzzer, address and
# undefined-behaviour sanitizers) into build-fuzz/ when needed and fuzzes TARGET for SECONDS
# over its seeds; TARGET "all" fuzzes every target in turn for SECONDS each.
# Seeds: fuzz/corpus/<target>/ and the samples (build-fuzz/fuzz-seeds/<target>/, the code
# tables of build-fuzz/codetables/); new corpus entries go to build-fuzz/fuzz-corpus/<target>/.
# A finding (crash, sanitizer report, leak, timeout) leaves its input under
# build-fuzz/findings/<target>/, its log under build-fuzz/fuzz-logs/, and the exit status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="$root/build-fuzz"

targets=(profconv_trans_dat profconv_spec instconv_trans_dat instconv_spec
         statrep_report statrep_import statrep_dir_one statrep_import_spec statrep_dbf)

usage() {
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS" >&2
  echo "targets: ${targets[*]}" >&2
  exit 2
}
[ "$#" -eq 2 ] || usage
target=$1
seconds=$2
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage
if [ "$target" = all ]; then
  selected=("${targets[@]}")
  build_target=fuzzers
else
  [[ " ${targets[*]} " == *" $target "* ]] || usage
  selected=("$target")
  build_target="fuzz_$target"
fi

bash scripts/install_missing.sh cmake make g++ libshp-dev clang libclang-rt-14-dev

if ! grep -q '^FUZZING:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  cmake -S . -B "$build" --no-warn-unused-cli -DFUZZING=ON -DCLAIMS_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCLAIMS_DBF_READER=own \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "$build_target" >/dev/null

dictionary_for() {
  case "$1" in
    *_trans_dat) echo trans_dat ;;
    *_spec) [ "$1" = statrep_import_spec ] && echo import_spec || echo spec ;;
    statrep_dbf) echo dbf ;;
    statrep_*) echo x12_277 ;;
  esac
}

# The harnesses rewrite their input files for every run: in memory when /dev/shm can take them.
scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_base/claims-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

found=()
for name in "${selected[@]}"; do
  corpus="$build/fuzz-corpus/$name"
  findings="$build/findings/$name"
  log="$build/fuzz-logs/$name.log"
  mkdir -p "$corpus" "$findings" "$build/fuzz-logs"
  seeds=("$root/fuzz/corpus/$name")
  [ -d "$build/fuzz-seeds/$name" ] && seeds+=("$build/fuzz-seeds/$name")
  [ "$name" = statrep_dbf ] && seeds+=("$build/codetables")

  status=0
  # Options given in the environment come last and win (a suppressions file, for example).
  TMPDIR="$scratch" ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
    "$build/fuzzers/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/dict/$(dictionary_for "$name").dict" -artifact_prefix="$findings/" \
    -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?

  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  if [ "$status" -ne 0 ]; then
    found+=("$name")
    echo "$name: FINDING (exit status $status) after ${runs:-?} runs; input under $findings/, log $log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -5 || true
  else
    echo "$name: ${runs:-?} runs in ${seconds} s, ${rate:-?} exec/s, corpus $(find "$corpus" -type f | wc -l) entries"
  fi
done

if [ "${#found[@]}" -gt 0 ]; then
  echo "findings: ${found[*]}"
  exit 1
fi
