#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs the big scoreboard's test on a private X server of one screen or of
# two, under openbox, which manages the first.
# usage: tst_bigboard_x11.sh <test executable> <screens: 1 or 2> [test functions...]
# The first screen is 1280x900, or TOLVAR_SCREEN (as WxHxD).
set -eu
TEST=$1
SCREENS=$2
shift 2
HERE=$(cd "$(dirname "$0")" && pwd)
FIRST=${TOLVAR_SCREEN:-1280x900x24}

. "$HERE/../../scripts/xvfb.sh"
WORK=$(mktemp -d)
trap 'stop_x; rm -rf "$WORK"' EXIT INT TERM
if [ "$SCREENS" = 2 ]; then
    # A second X screen of its own, as a television beside a laptop: Qt
    # shows it as a second QScreen.
    start_xvfb "$WORK" "$FIRST" -screen 1 1920x1080x24
else
    start_xvfb "$WORK" "$FIRST"
fi
start_openbox "$WORK" --config-file "$HERE/../wm/rc.xml"

"$TEST" "$@"
