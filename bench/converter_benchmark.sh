# The converter benchmark shared by run_benchmark.sh (profconv) and
# run_instconv_benchmark.sh (instconv); sourced, not run, from the repository root.
# converter_benchmark CONVERTER SPEC TEMPLATE WORK_DIR [CLAIMS] [BUILD_DIR] (CLAIMS default
# 100000; without BUILD_DIR everything is built into build/ first) generates a TRANS.DAT of CLAIMS claims from the
# template fixture, converts it in WORK_DIR and prints claims per second, input MB/s, peak
# resident memory, and the time of a plain line copy of the same file (the I/O floor,
# measured in the same run) with the ratio. The machine may be shared: each program runs
# RUNS times (default 3) and the fastest run counts; the peak memory is the largest.

converter_benchmark() {
  local converter=$1 spec=$2 template=$3 work=$4 claims=${5:-100000} build
  if [ "${6:-}" = "" ]; then bash scripts/setup.sh >/dev/null; fi
  build=$(realpath "${6:-build}")
  command -v /usr/bin/time >/dev/null || { export DEBIAN_FRONTEND=noninteractive; apt-get install -y -qq time; }
  for needed in "bin/$converter" bin/generate-trans-dat bin/line-copy; do
    [ -e "$build/$needed" ] || { echo "missing $build/$needed: build first" >&2; return 1; }
  done

  rm -rf "$work"
  mkdir -p "$work"
  "$build/bin/generate-trans-dat" "$spec" "$template" "$claims" "$work/TRANS.DAT"
  cp "$spec" "$work/"
  local bytes
  bytes=$(stat -c %s "$work/TRANS.DAT")
  # Warm the page cache so every run reads from memory.
  cat "$work/TRANS.DAT" >/dev/null

  local runs=${RUNS:-3} floor_s="" conv_s="" conv_kb=0 run seconds kb
  for ((run = 1; run <= runs; run++)); do
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$build/bin/line-copy" "$work/TRANS.DAT" "$work/copy.dat" >/dev/null
    read -r seconds kb <"$work/time.txt"
    if [ -z "$floor_s" ] || awk -v a="$seconds" -v b="$floor_s" 'BEGIN { exit !(a < b) }'; then floor_s=$seconds; fi
    (cd "$work" && /usr/bin/time -f "%e %M" -o time.txt "$build/bin/$converter" >/dev/null)
    read -r seconds kb <"$work/time.txt"
    if [ -z "$conv_s" ] || awk -v a="$seconds" -v b="$conv_s" 'BEGIN { exit !(a < b) }'; then conv_s=$seconds; fi
    if [ "$kb" -gt "$conv_kb" ]; then conv_kb=$kb; fi
  done

  awk -v name="$converter" -v n="$claims" -v b="$bytes" -v fs="$floor_s" -v cs="$conv_s" -v kb="$conv_kb" \
    -v out="$(stat -c %s "$work/ANSI837.DAT")" -v runs="$runs" 'BEGIN {
    mb = b / 1048576
    printf "claims:               %d\n", n
    printf "input:                %.1f MB\n", mb
    printf "output:               %.1f MB\n", out / 1048576
    printf "%-22s%.2f s  (%.0f claims/s, %.1f MB/s; fastest of %d)\n", name ":", cs, (cs > 0 ? n / cs : 0), (cs > 0 ? mb / cs : 0), runs
    printf "peak resident memory: %.1f MB\n", kb / 1024
    printf "line-copy floor:      %.2f s\n", fs
    printf "ratio to floor:       %.2f\n", (fs > 0 ? cs / fs : 0)
  }'
}
