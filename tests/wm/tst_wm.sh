#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs the window-manager test on a private X server under openbox, with
# the theme and title-bar layout the test reads; other tests of windows run
# the same way, on a screen of the size they need.
# usage: tst_wm.sh <test executable> [screen, as WxHxD]
set -eu
TEST=$1
SCREEN=${2:-1024x768x24}
HERE=$(cd "$(dirname "$0")" && pwd)

. "$HERE/../../scripts/xvfb.sh"
WORK=$(mktemp -d)
trap 'stop_x; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" "$SCREEN"
start_openbox "$WORK" --config-file "$HERE/rc.xml"

"$TEST"
