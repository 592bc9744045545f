#!/usr/bin/env bash
# End-to-end check of the demo screen on a real X server (Xvfb) with real X key events:
# types a period into the date fields with xdotool, moves the focus, types and pastes over the
# filled boxes, quits, and checks the criteria that the demo prints.
#   scripts/e2e.sh path/to/ryx-demo
set -euo pipefail
# Under the sanitizers, the memory that X and D-Bus libraries keep for the process is no leak.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(realpath "$(dirname "$0")/../tests/lsan.supp")}"

# Inside the X server: start the demo, type, quit.
if [ "${1:-}" = "--inside" ]; then
  demo="$2"
  out="$3"
  QT_QPA_PLATFORM=xcb "$demo" --print-on-exit >"$out" 2>"$out.err" &
  pid=$!
  # The window's appearing is the signal to start, however long a busy machine takes to show
  # it; the bound is only for a demo that never shows one.
  win="$(timeout 300 xdotool search --sync --name "RYXReport demo" 2>/dev/null | head -n 1 || true)"
  [ -n "$win" ] || { echo "the demo window did not appear"; kill "$pid" 2>/dev/null; exit 1; }
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  sleep 0.5
  # The focus starts in the start date: type a period in one financial year and leave it.
  xdotool type --delay 40 "15/05/2001"
  xdotool key --delay 40 Down
  xdotool type --delay 40 "10/02/2003"
  # Back into the filled boxes: the keyboard selects each box it enters, so a short date typed
  # replaces it, and a date pasted from the clipboard passes the same typing help.
  xdotool key --delay 40 Up
  xdotool type --delay 40 "1/4/01"
  xdotool key --delay 40 Down
  printf '12/2/02' | xclip -selection clipboard 2>/dev/null
  xdotool key --delay 40 ctrl+v Tab
  sleep 0.3
  xdotool key --delay 40 ctrl+q
  wait "$pid"
  exit 0
fi

demo="$(realpath "$1")"
out="$(mktemp)"
# An X server of its own on a display it chooses itself (-displayfd), so that runs at the same
# time never race for a display number; it writes the number once it takes connections.
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fifo" 2>"$out.xvfb" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$out" "$out.err" "$out.xvfb" "$fifo"' EXIT
read -r display <"$fifo" || { echo "Xvfb did not start:"; cat "$out.xvfb"; exit 1; }
DISPLAY=":$display" "$0" --inside "$demo" "$out" ||
  { echo "the demo's run failed; what it wrote:"; cat "$out" "$out.err"; exit 1; }
cat "$out"
if [ -s "$out.err" ] && grep -q "ERROR" "$out.err"; then cat "$out.err"; exit 1; fi
grep -q "Date( 2001,04,01)" "$out"
grep -q "Date( 2002,02,12)" "$out"
echo "e2e: the typed and pasted period reached the criteria"
