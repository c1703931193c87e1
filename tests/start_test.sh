#!/usr/bin/env bash
# Starts the built program on a virtual X display, finds its main window by the
# caption from outside, presses Esc and expects the process to end with 0.
set -u
program=$1
caption="空气参数计算"

for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

# A display number nobody uses.
display=""
for n in $(seq 90 150); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display"; exit 1; }

Xvfb "$display" -screen 0 1280x800x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || { echo "program ended before showing its window"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no window captioned $caption"; exit 1; }

name=$(xwininfo -id "$window" | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p')
[ "$name" = "$caption" ] || { echo "caption is '$name'"; exit 1; }
echo "found window $window captioned $name"

# No window manager runs on the display: give the window the input focus itself.
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.3
xdotool key --window "$window" Escape

for _ in $(seq 50); do
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    status=$?
    echo "program ended with status $status"
    [ "$status" -eq 0 ] && exit 0 || exit 1
  fi
  sleep 0.1
done
echo "program still running 5 s after Esc"
exit 1
