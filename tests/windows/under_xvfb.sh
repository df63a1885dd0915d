#!/usr/bin/env bash
# Runs a command on a private X server whose screen has the given dpi, as a
# desktop sets it: Xvfb's own -dpi, and Xft.dpi in the root window's
# resources, which is the figure Qt reads on X11 (-noreset keeps them when
# the client that set them leaves).
#   under_xvfb.sh DPI COMMAND [ARGUMENTS...]
set -euo pipefail
dpi=$1
shift
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 3840x2160x24 -dpi "$dpi" -noreset -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
/usr/bin/python3 - "$dpi" <<'PYTHON'
import sys
from Xlib import X, Xatom, display

screen = display.Display()
root = screen.screen().root
root.change_property(screen.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
                     ("Xft.dpi:\t%s\n" % sys.argv[1]).encode(), X.PropModeReplace)
screen.sync()
PYTHON
QT_QPA_PLATFORM=xcb FERROVANE_SCREEN_DPI="$dpi" "$@"
