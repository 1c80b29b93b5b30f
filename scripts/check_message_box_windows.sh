#!/usr/bin/env bash
# Shows that statrep.exe's messages on Windows are a real modal box: the Windows build
# (scripts/build_windows.sh) runs under wine on a virtual X display without arguments, so it
# has its usage message to show. The check passes when a window captioned "Statrep Message"
# appears, the program is still waiting for it 5 seconds later, and pressing Enter on it (the
# OK button) ends the program with the usage exit code 4. Not part of the tests: it needs a
# display server, and the tests must never wait on a box.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != "--on-display" ]]; then
  bash scripts/build_windows.sh
  bash scripts/install_missing.sh --no-install-recommends xvfb xauth x11-utils xdotool
  exec xvfb-run -a -s "-screen 0 640x400x24" bash "$0" --on-display
fi

export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wine}"
export WINEDLLOVERRIDES="mscoree,mshtml="
unset STATREP_MESSAGES_TO_STDERR
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true

wine build-windows/bin/statrep.exe &
program=$!
finish() {
  kill "$program" 2>/dev/null || true
  wineserver -k || true
}
trap finish EXIT

window=""
for _ in $(seq 1 60); do
  window=$(xdotool search --name '^Statrep Message$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.5
done
if [[ -z "$window" ]]; then
  echo "FAILED: no window captioned \"Statrep Message\" appeared"
  exit 1
fi
xwininfo -id "$window" | grep -E 'xwininfo|Width|Height'
sleep 5
if ! kill -0 "$program" 2>/dev/null; then
  echo "FAILED: the program ended without waiting for the box"
  exit 1
fi
xdotool key --window "$window" Return 2>/dev/null
for _ in $(seq 1 20); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$program" 2>/dev/null; then
  echo "FAILED: the program still runs after OK"
  exit 1
fi
code=0
wait "$program" || code=$?
if [[ "$code" != 4 ]]; then
  echo "FAILED: exit code $code after OK, expected 4"
  exit 1
fi
echo "message box: captioned \"Statrep Message\", waited for OK, exit code 4 after OK"
