#!/bin/sh
# Runs tst_atspi.py against the real program on a private X server and a
# private session bus carrying the accessibility bus.
# usage: tst_atspi.sh <python3 with pyatspi> <tolvar executable>
set -eu
PYTHON=$1
PROGRAM=$2
HERE=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
exec dbus-run-session -- xvfb-run -a -s "-screen 0 800x600x24" \
    "$PYTHON" "$HERE/tst_atspi.py" "$PROGRAM"
