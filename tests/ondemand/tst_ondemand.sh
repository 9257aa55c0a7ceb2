#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs the on-demand plugin test on a private X server, so the keys it
# presses go through a real one, and on a private session bus carrying the
# accessibility bus, so it reads the program's message boxes as a screen
# reader does.
# usage: tst_ondemand.sh <tst_ondemand executable>
set -eu
TEST=$1
HERE=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TOLVAR_ONDEMAND_INNER:-}" ]; then
    export TOLVAR_ONDEMAND_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

. "$HERE/../../scripts/xvfb.sh"
WORK=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 1024x768x24

"$TEST"
