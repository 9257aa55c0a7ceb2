#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs the window-manager test on a private X server under openbox, with
# the theme and title-bar layout the test reads.
# usage: tst_wm.sh <tst_wm executable>
set -eu
TEST=$1
HERE=$(cd "$(dirname "$0")" && pwd)

. "$HERE/../../scripts/xvfb.sh"
WORK=$(mktemp -d)
WM_PID=""
trap 'if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null || true; fi
      kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 1024x768x24

# openbox keeps its cache and session files under the home folder.
HOME="$WORK" openbox --sm-disable --config-file "$HERE/rc.xml" >"$WORK/openbox.log" 2>&1 &
WM_PID=$!

"$TEST"
