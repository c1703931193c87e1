#!/usr/bin/env bash
# Starts the built program as in a Wayland desktop session: under a headless
# weston with its X server (XWayland), and checks the Qt platform it runs on.
#  1. WAYLAND_DISPLAY and DISPLAY set, no platform chosen: the main window is
#     an X window on the XWayland display.
#  2. QT_QPA_PLATFORM=wayland chosen, no X display at all, or one that cannot
#     be reached: the main window is a Wayland window, none is on X, and the
#     program stays up until it is ended.
#  3. QT_QPA_PLATFORM=xcb chosen: as in 1.
# XWayland under weston takes no injected input, so the program is ended by its
# process id. With a second argument the XWayland display of check 1 is saved
# there as an image.
#
#   wayland_test.sh program [screenshot.png]
set -uo pipefail
program=$1
shot=${2:-}
caption="空气参数计算"

for tool in weston Xwayland xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
[ -z "$shot" ] || command -v import >/dev/null || { echo "missing import"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/wayland.XXXXXX")
runtime=$work/runtime
mkdir -m 0700 "$runtime"
socket=aircalc-wayland-$$
compositor="" app="" status=""

# Ends a child of ours: TERM, KILL after 5 s; its exit status in $status.
stop() {
  status=""
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  status=$?
}
cleanup() {
  stop "$app"
  stop "$compositor"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/app.log" ] && { echo "--- program output"; tail -n 20 "$work/app.log"; }
  exit 1
}

# weston with nothing of the caller's session; it may run as root.
env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$runtime" \
  weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
compositor=$!
xdisplay=""
for _ in $(seq 200); do
  xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null)
  [ -S "$runtime/$socket" ] && [ -n "$xdisplay" ] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ] || [ -z "$xdisplay" ]; then
  cat "$work/weston.log" "$work/weston.out" 2>/dev/null
  fail "weston did not start with XWayland"
fi
echo "weston on $socket, XWayland on $xdisplay"

# Starts the program in the compositor's session, marked as a Wayland session
# as on a desktop, with the given variables besides; it logs its Wayland
# requests, among them the main window's caption.
start() {
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$@" "$program" >"$work/app.log" 2>&1 &
  app=$!
}
x_window() {
  DISPLAY=$xdisplay xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n1
}
on_wayland() { grep -qF "set_title(\"$caption\")" "$work/app.log"; }
end_program() {
  kill -0 "$app" 2>/dev/null || fail "the program ended by itself"
  stop "$app"
  app=""
  [ "$status" -eq 143 ] || fail "the program ended with $status, not by the signal"
}

expect_x_window() {
  local window=""
  for _ in $(seq 150); do
    window=$(x_window)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no X window captioned $caption on $xdisplay"
  on_wayland && fail "the main window is on Wayland as well"
  echo "X window $window captioned $caption"
  if [ -n "$shot" ]; then
    sleep 1
    DISPLAY=$xdisplay import -window "$window" "$shot" || fail "no screenshot"
    shot=""
  fi
  end_program
}

expect_wayland_window() {
  for _ in $(seq 150); do
    on_wayland && break
    kill -0 "$app" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.1
  done
  on_wayland || fail "no Wayland window captioned $caption"
  # Still up a while later, and never on X.
  sleep 2
  [ -z "$(x_window)" ] || fail "an X window captioned $caption"
  echo "Wayland window captioned $caption"
  end_program
}

echo "1. no platform chosen, WAYLAND_DISPLAY and DISPLAY set"
start WAYLAND_DISPLAY="$socket" DISPLAY="$xdisplay"
expect_x_window

echo "2. QT_QPA_PLATFORM=wayland chosen"
start WAYLAND_DISPLAY="$socket" DISPLAY="$xdisplay" QT_QPA_PLATFORM=wayland
expect_wayland_window
echo "2. no X display"
start WAYLAND_DISPLAY="$socket"
expect_wayland_window
unreachable=""
for n in $(seq 200 260); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { unreachable=:$n; break; }
done
echo "2. an X display that cannot be reached ($unreachable)"
start WAYLAND_DISPLAY="$socket" DISPLAY="$unreachable"
expect_wayland_window

echo "3. QT_QPA_PLATFORM=xcb chosen"
start WAYLAND_DISPLAY="$socket" DISPLAY="$xdisplay" QT_QPA_PLATFORM=xcb
expect_x_window

echo "all checks passed"
