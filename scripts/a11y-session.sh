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
# race for a display number; it writes the number once it takes connections.
tmp="$(mktemp -d)"
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
read -r display <"$tmp/display" || { echo "Xvfb did not start:"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$display" XDG_RUNTIME_DIR="$tmp"
dbus-run-session -- "$0" --inside "$@"
