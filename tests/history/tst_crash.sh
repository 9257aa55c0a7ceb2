#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs tst_crash.py against the real program on a private X server and a
# private session bus carrying the accessibility bus.
# usage: tst_crash.sh <python3 with pyatspi> <tolvar executable> [runs] [seed]
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
PYTHON=$1
shift
exec "$HERE/../support/xsession.sh" 800x600x24 "$PYTHON" "$HERE/tst_crash.py" "$@"
