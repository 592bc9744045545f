#!/usr/bin/env bash
# Runs a command with the Orca screen reader listening, as a blind clerk's desktop has it, and
# every word Orca speaks written to a file instead of the sound card. Run it inside
# scripts/a11y-session.sh (its own X server, D-Bus session and accessibility bus):
#   scripts/a11y-session.sh scripts/orca-session.sh COMMAND [ARGS...]
# The command finds the spoken words, one utterance a line, in $RYX_SPEECH_FILE and Orca's own
# log in $RYX_ORCA_LOG. Every wait is bounded; what this starts is stopped by its process id.
set -euo pipefail
bound="${RYX_BOUND:-120}"
dir="$(mktemp -d)"
speechd=""
orca=""
# Orca may take its time over SIGTERM, or never act on it: it gets five seconds, then SIGKILL.
end() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
stop() {
  end "$orca"
  end "$speechd"
  rm -rf "$dir"
}
trap stop EXIT

# Speech-dispatcher with one output module, which appends each text it is given to a file. It
# needs an audio method even so: the null ALSA device.
mkdir -p "$dir/speechd/modules" "$dir/home"
export RYX_SPEECH_FILE="$dir/spoken.txt" RYX_ORCA_LOG="$dir/orca.log"
: >"$RYX_SPEECH_FILE"
cat >"$dir/speechd/speechd.conf" <<EOF
AddModule "textout" "sd_generic" "textout.conf"
DefaultModule textout
LanguageDefaultModule "en" "textout"
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat >"$dir/speechd/modules/textout.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $RYX_SPEECH_FILE"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "x"
EOF
speech-dispatcher -s -t 0 -C "$dir/speechd" -S "$dir/speechd.sock" -P "$dir/speechd.pid" \
  -L "$dir/speechd" >"$dir/speechd.out" 2>&1 &
speechd=$!
for _ in $(seq $((bound * 10))); do
  [ -S "$dir/speechd.sock" ] && break
  kill -0 "$speechd" 2>/dev/null || { echo "speech-dispatcher stopped:"; cat "$dir/speechd.out"; exit 1; }
  sleep 0.1 # polling for the socket, bounded above
done
[ -S "$dir/speechd.sock" ] || { echo "speech-dispatcher never opened its socket"; exit 1; }

# Orca with its default settings, in a home of its own. Its debug log (RYX_ORCA_DEBUG=1) slows
# it so much that events pile up and are dropped as a deluge: it is for finding out, not for CI.
export SPEECHD_ADDRESS="unix_socket:$dir/speechd.sock"
HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
  orca -u "$dir/home/orca" ${RYX_ORCA_DEBUG:+--debug-file="$RYX_ORCA_LOG"} >"$dir/orca.out" 2>&1 &
orca=$!
for _ in $(seq $((bound * 10))); do
  grep -q "Screen reader on" "$RYX_SPEECH_FILE" && break
  kill -0 "$orca" 2>/dev/null || { echo "Orca stopped:"; cat "$dir/orca.out"; exit 1; }
  sleep 0.1 # polling for Orca's first words, bounded above
done
grep -q "Screen reader on" "$RYX_SPEECH_FILE" || { echo "Orca never spoke"; cat "$dir/orca.out"; exit 1; }

status=0
"$@" || status=$?
if [ -n "${RYX_KEEP_SPEECH:-}" ]; then
  cp "$RYX_SPEECH_FILE" "$RYX_KEEP_SPEECH.spoken.txt"
  [ -f "$RYX_ORCA_LOG" ] && cp "$RYX_ORCA_LOG" "$RYX_KEEP_SPEECH.orca.log"
fi
exit "$status"
