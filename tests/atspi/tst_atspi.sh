#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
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

. "$HERE/../../scripts/xvfb.sh"
WORK=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 800x600x24
# The accessibility bus starts on demand; its key synthesis needs the display.
dbus-update-activation-environment DISPLAY

"$PYTHON" "$HERE/tst_atspi.py" "$PROGRAM"
