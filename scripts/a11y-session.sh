#!/usr/bin/env bash
# Runs a command as a screen reader's desktop would host it: an X server of its own (Xvfb), a
# private D-Bus session, and the accessibility bus that session starts on demand, with Qt told
# to speak to it. The command's exit status is the script's.
#   scripts/a11y-session.sh COMMAND [ARGS...]
set -euo pipefail
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(realpath "$(dirname "$0")/../tests/lsan.supp")}"

if [ "${1:-}" = "--inside" ]; then
  shift
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  export NO_AT_BRIDGE=0 GTK_MODULES=
  # The accessibility bus starts with the first client that asks for it; ask before the
  # program under test starts so that both meet on the same bus.
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
  exec "$@"
fi

# An X server on a display it chooses itself (-displayfd), so that runs at the same time never
# race for a display number; it writes the number once it takes connections. A server that a
# client then cannot reach is started again (twice at most). -noreset: a server resets when its
# last client leaves and refuses connections meanwhile, which a program starting just then
# would take for no server at all.
tmp="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
for attempt in 1 2 3; do
  rm -f "$tmp/display"
  mkfifo "$tmp/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb=$!
  read -r display <"$tmp/display" || { echo "Xvfb did not start:"; cat "$tmp/xvfb.log"; exit 1; }
  DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break
  echo "the X server on :$display takes no client (attempt $attempt):"; cat "$tmp/xvfb.log"
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
  [ "$attempt" -lt 3 ] || exit 1
done
export DISPLAY=":$display" XDG_RUNTIME_DIR="$tmp"
status=0
dbus-run-session -- "$0" --inside "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the X server's log (display :$display) ---"
  cat "$tmp/xvfb.log"
  kill -0 "$xvfb" 2>/dev/null && echo "(the X server was still running)"
fi
exit "$status"
