#!/usr/bin/env bash
# The built program on a German desktop (decimal comma in the C library and
# in Qt), driven from outside with real X events: Enter calculates with the
# start texts, a click on the click area at the window's top right exports.
# A stand-in spreadsheet program first on PATH keeps a copy of the workbook
# it is handed, which openpyxl then reads back: every box's text must arrive
# as the number it shows. Esc ends the program. Run it under on_desktop.sh.
#
#   german_export_test.sh PROGRAM LOCALE_FOLDER
set -uo pipefail
program=$1
locales=$2
caption="空气参数计算"

work=$(mktemp -d)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$*" >&2
  exit 1
}

mkdir "$work/bin" "$work/tmp"
cat >"$work/bin/soffice" <<EOF
#!/bin/sh
for file; do :; done
cp "\$file" "$work/copy.xlsx.part" && mv "$work/copy.xlsx.part" "$work/copy.xlsx"
EOF
chmod +x "$work/bin/soffice"

PATH=$work/bin:$PATH TMPDIR=$work/tmp LOCPATH=$locales LC_ALL=de_DE.UTF-8 "$program" &
app=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || fail "program ended before showing its window"
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned $caption"
xdotool windowactivate --sync "$window" || fail "window not activated"

# The focus is in the air volume box: Enter clicks the default button.
xdotool key --clearmodifiers Return
# The click area: 127 x 38 at (454, 8) of the client area.
xdotool mousemove --window "$window" 517 27 click 1
for _ in $(seq 100); do
  [ -e "$work/copy.xlsx" ] && break
  kill -0 "$app" 2>/dev/null || fail "program ended during the export"
  sleep 0.1
done
[ -e "$work/copy.xlsx" ] || fail "no workbook handed to the spreadsheet program"

/usr/bin/python3 - "$work/copy.xlsx" <<'EOF' || fail "workbook check failed"
import sys
import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).active
boxes = ["C2", "C3", "C14", "C15", "C16", "C17", "C18"]
boxes += [f"{column}{row}" for column in "CDEF" for row in range(6, 13)]
texts = [c for c in boxes if sheet[c].data_type != "n"]
assert not texts, f"cells not numbers: {[(c, sheet[c].value) for c in texts]}"
expected = {"C2": 10000, "C3": 30, "C7": 19.5, "C12": 1.168, "E6": 29.43, "C14": 99.03,
            "C18": 29.16}
for cell, value in expected.items():
    assert sheet[cell].value == value, f"{cell} holds {sheet[cell].value!r}, not {value}"
assert sheet.sheet_format.defaultRowHeight == 21, sheet.sheet_format.defaultRowHeight
assert sheet.column_dimensions["C"].width > 9, sheet.column_dimensions["C"].width
print("workbook holds the numbers the window shows")
EOF

xdotool key --clearmodifiers Escape
for _ in $(seq 50); do
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    status=$?
    app=""
    [ "$status" -eq 0 ] || fail "program ended with status $status"
    exit 0
  fi
  sleep 0.1
done
fail "program still running 5 s after Esc"
