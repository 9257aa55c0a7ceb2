#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs a command on a private X server and a private session bus, which
# carries the accessibility bus, and stops the server afterwards; exits
# with the command's status.
# usage: xsession.sh <screen, as WxHxD> <command> [arguments...]
set -eu

if [ -z "${TOLVAR_XSESSION_INNER:-}" ]; then
    export TOLVAR_XSESSION_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi
unset TOLVAR_XSESSION_INNER

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/xvfb.sh"
SCREEN=$1
shift
WORK=$(mktemp -d)
trap 'stop_x; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" "$SCREEN"
# The accessibility bus starts on demand; its key synthesis needs the
# display, and its socket goes into a runtime folder of this session's
# own, not one in the home folder that another test's bus may be using.
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR

"$@"
