#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs the session test on a private X server, whose display the program
# is started on or kept from.
# usage: tst_session.sh <tst_session executable>
set -eu
TEST=$1
HERE=$(cd "$(dirname "$0")" && pwd)

. "$HERE/../../scripts/xvfb.sh"
WORK=$(mktemp -d)
trap 'stop_x; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 1024x768x24

"$TEST"
