#!/bin/sh
# Runs tst_atspi.py against the real program on a private X server and a
# private session bus carrying the accessibility bus.
# usage: tst_atspi.sh <python3 with pyatspi> <tolvar executable>
set -eu
PYTHON=$1
PROGRAM=$2
HERE=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TOLVAR_ATSPI_INNER:-}" ]; then
    export TOLVAR_ATSPI_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

# The X server picks a free display itself and reports its number, so
# tests running side by side never race for one.
WORK=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
read -r DISPLAY_NUMBER <"$WORK/display"
export DISPLAY=":$DISPLAY_NUMBER"
export QT_QPA_PLATFORM=xcb

"$PYTHON" "$HERE/tst_atspi.py" "$PROGRAM"
