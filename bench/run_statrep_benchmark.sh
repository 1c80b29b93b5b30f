#!/usr/bin/env bash
# Writes a generated 277 of N claims (default 100000) and times statrep's report mode on it
# with the sample code tables; prints input MB/s and peak resident memory.
# Usage: bash bench/run_statrep_benchmark.sh [CLAIMS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
claims=${1:-100000}
build=$(realpath "${2:-build}")
if [ "${2:-}" = "" ]; then bash scripts/setup.sh >/dev/null; fi
command -v /usr/bin/time >/dev/null || { export DEBIAN_FRONTEND=noninteractive; apt-get install -y -qq time; }
for needed in bin/statrep bin/generate-277 codetables/RESPCODE.DBF; do
  [ -e "$build/$needed" ] || { echo "missing $build/$needed: build first" >&2; exit 1; }
done

work=bench/out-statrep
rm -rf "$work"
mkdir -p "$work/config/Corvantis"
printf '[General]\nDataDirectory=%s/codetables\n' "$build" > "$work/config/Corvantis/Quillfold.ini"
"$build/bin/generate-277" "$claims" "$work/bench.277"
bytes=$(stat -c %s "$work/bench.277")

# Warm the page cache so the run reads from memory.
cat "$work/bench.277" >/dev/null

# The machine may be shared: the run is repeated (RUNS, default 3) and the fastest counts;
# the peak memory is the largest of the runs.
runs=${RUNS:-3}
seconds=""
peak_kb=0
for ((run = 1; run <= runs; run++)); do
  status=0
  (cd "$work" && XDG_CONFIG_HOME="$PWD/config" /usr/bin/time -f "%e %M" -o time.txt \
    "$build/bin/statrep" bench.277 report.txt >/dev/null) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "statrep ended with exit code $status:" >&2
    head -c 500 "$work/report.txt" >&2
    exit "$status"
  fi
  read -r run_seconds run_kb < "$work/time.txt"
  echo "run $run: ${run_seconds} s, ${run_kb} KB peak" >&2
  if [ -z "$seconds" ] || awk -v a="$run_seconds" -v b="$seconds" 'BEGIN { exit !(a < b) }'; then
    seconds=$run_seconds
  fi
  if [ "$run_kb" -gt "$peak_kb" ]; then peak_kb=$run_kb; fi
done
missing=$(grep -c "Code Description Not Available" "$work/report.txt" || true)

awk -v n="$claims" -v b="$bytes" -v s="$seconds" -v kb="$peak_kb" -v out="$(stat -c %s "$work/report.txt")" \
    -v missing="$missing" 'BEGIN {
  mb = b / 1048576
  printf "claims:                  %d\n", n
  printf "input:                   %.1f MB\n", mb
  printf "report:                  %.1f MB\n", out / 1048576
  printf "statrep report mode:     %.2f s  (%.1f MB/s, fastest of the runs)\n", s, (s > 0 ? mb / s : 0)
  printf "peak resident memory:    %.1f MB\n", kb / 1024
  printf "codes without a description: %d\n", missing
}'
