#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs the on-demand plugin test on a private X server, so the keys it
# presses go through a real one, and on a private session bus carrying the
# accessibility bus, so it reads the program's message boxes as a screen
# reader does.
# usage: tst_ondemand.sh <tst_ondemand executable>
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
exec "$HERE/../support/xsession.sh" 1024x768x24 "$1"
