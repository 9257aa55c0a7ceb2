#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs tst_atspi_summary.py against the real program on a private X server
# and a private session bus carrying the accessibility bus.
# usage: tst_atspi_summary.sh <python3 with pyatspi> <tolvar executable>
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
exec "$HERE/../support/xsession.sh" 1280x900x24 "$1" "$HERE/tst_atspi_summary.py" "$2"
