#!/usr/bin/env bash
# Runs a command on an X server of its own: starts Xvfb on a free display,
# runs the command with DISPLAY set to it, and stops the server again
# however the command ends.
#   run-under-xvfb.sh COMMAND [ARGUMENT...]
set -uo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "run-under-xvfb.sh: Xvfb is not installed (apt-get install xvfb)" >&2
  exit 1
fi
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: the server picks a free display and writes its number.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 20 display <"$work/display" || display=""
if [ -z "$display" ]; then
  echo "run-under-xvfb.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
"$@"
