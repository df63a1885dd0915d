#!/usr/bin/env bash
# Starts the real program in a data folder under a private X server, waits
# for its main window, closes it as its title-bar button does and expects the
# program to end by itself with exit code 0.
set -euo pipefail
binary=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

(cd "$data" && exec env QT_QPA_PLATFORM=xcb "$binary") >"$work/app.log" 2>&1 &
app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ferrovane$' | head -n 1) || true
[ -n "$window" ] || { echo "no window named Ferrovane appeared"; cat "$work/app.log"; exit 1; }
echo "main window $window: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"

/usr/bin/python3 "$here/close_window.py" "$window"
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    # An ended child that is not reaped yet still answers kill -0.
    [ "$(awk '{print $3}' "/proc/$app/stat" 2>/dev/null)" = Z ] && break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$app/stat" 2>/dev/null)" != Z ]; then
    echo "the program did not end within 10 s of its window's closing; where it is:"
    if command -v gdb >/dev/null; then gdb -batch -p "$app" -ex "thread apply all bt" 2>&1 | grep -v "^\[New LWP" || true; fi
    cat "$work/app.log"
    exit 1
fi
status=0
wait "$app" || status=$?
app=""
cat "$work/app.log"
[ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; exit 1; }
echo "closed, exit code 0"
