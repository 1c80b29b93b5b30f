#!/usr/bin/env bash
# Converts a generated TRANS.DAT of N claims (default 100000) and reports claims per
# second, input MB/s, peak resident memory, and the time of a plain line copy of the same
# file (the I/O floor) with the ratio. Usage: bash bench/run_benchmark.sh [CLAIMS]
set -euo pipefail
cd "$(dirname "$0")/.."
claims=${1:-100000}
bash scripts/setup.sh >/dev/null
command -v /usr/bin/time >/dev/null || { export DEBIAN_FRONTEND=noninteractive; apt-get install -y -qq time; }

work=bench/out
rm -rf "$work"
mkdir -p "$work"
build/bin/generate-trans-dat samples/emcsp501.dat samples/trans.fixture "$claims" "$work/TRANS.DAT"
cp samples/emcsp501.dat "$work/"
bytes=$(stat -c %s "$work/TRANS.DAT")

# Warm the page cache so both runs read from memory.
cat "$work/TRANS.DAT" >/dev/null

measure() {  # prints "seconds max_rss_kb"
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >/dev/null
  cat "$work/time.txt"
}

read -r floor_s floor_kb < <(measure build/bin/line-copy "$work/TRANS.DAT" "$work/copy.dat")
read -r conv_s conv_kb < <(cd "$work" && /usr/bin/time -f "%e %M" -o time.txt ../../build/bin/profconv >/dev/null && cat time.txt)

awk -v n="$claims" -v b="$bytes" -v fs="$floor_s" -v cs="$conv_s" -v kb="$conv_kb" -v out="$(stat -c %s "$work/ANSI837.DAT")" 'BEGIN {
  mb = b / 1048576
  printf "claims:               %d\n", n
  printf "input:                %.1f MB\n", mb
  printf "output:               %.1f MB\n", out / 1048576
  printf "profconv:             %.2f s  (%.0f claims/s, %.1f MB/s)\n", cs, (cs > 0 ? n / cs : 0), (cs > 0 ? mb / cs : 0)
  printf "peak resident memory: %.1f MB\n", kb / 1024
  printf "line-copy floor:      %.2f s\n", fs
  printf "ratio to floor:       %.2f\n", (fs > 0 ? cs / fs : 0)
}'
