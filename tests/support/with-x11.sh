#!/usr/bin/env bash
# Runs a command on a private X11 display: Xvfb at 1366x768 on the first free
# display number, with openbox as window manager, so that focus, shortcuts,
# menus and window placement behave as on an operator's desktop.
# Usage: with-x11.sh COMMAND [ARGS...]
set -euo pipefail

fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb=$!
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$fdfile"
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

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager owns the screen once it has set its supporting window.
for _ in $(seq 1 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

"$@"
