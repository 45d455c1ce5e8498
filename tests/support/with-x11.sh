#!/usr/bin/env bash
# Runs a command on a private X11 display: Xvfb at 1366x768 on the first free
# display number, with openbox as window manager, so that focus, shortcuts,
# menus and window placement behave as on an operator's desktop.
# Usage: with-x11.sh COMMAND [ARGS...]
set -euo pipefail

fdfile=$(mktemp)
wmlog=$(mktemp)
# -noreset: by default the server resets whenever its last client leaves,
# and refuses connections meanwhile. The readiness checks below are such
# short clients; a window manager that connected during a reset failed to
# open the display, and the test ran without one (no focus, no frames).
Xvfb -noreset -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb=$!
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$fdfile" "$wmlog"
}
trap cleanup EXIT

for _ in $(seq 1 200); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
display=$(head -n1 "$fdfile")
if [ -z "$display" ]; then
  echo "with-x11: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

openbox --sm-disable >"$wmlog" 2>&1 &
wm=$!
# The window manager owns the screen once it has set its supporting window
# and its process id; a test without it would fail by chance, so its start
# is waited for and a failed start ends here with what it said.
ready=""
for _ in $(seq 1 600); do
  if ! kill -0 "$wm" 2>/dev/null; then break; fi
  if xprop -root _OPENBOX_PID 2>/dev/null | grep -q "= $wm\$"; then
    ready=yes
    break
  fi
  sleep 0.05
done
if [ -z "$ready" ]; then
  echo "with-x11: openbox did not start on $DISPLAY:" >&2
  cat "$wmlog" >&2
  exit 1
fi

"$@"
