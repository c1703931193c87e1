#!/usr/bin/env bash
# Runs a command on an X display of its own with a window manager, as on a real
# X11 desktop: Xvfb (a free display number, chosen by the server itself) and
# openbox. The command sees DISPLAY and QT_QPA_PLATFORM=xcb; the display and
# the window manager end with it. Its exit status is the script's.
#
#   on_desktop.sh [--size WxH] command [args...]
set -uo pipefail

size=1280x1024
if [ "${1:-}" = --size ]; then
  size=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--size WxH] command [args...]" >&2; exit 2; }

for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/desktop.XXXXXX")
xvfb="" wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server writes the display number it took to the pipe once it listens.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
  3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! read -r -t 20 number <"$work/displayfd"; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$number

# openbox with a configuration of its own: no session, nothing from the home folder.
export XDG_CONFIG_HOME=$work/config
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { echo "openbox ended:" >&2; cat "$work/openbox.log" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "openbox did not take the display" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
