#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Runs tst_wayland.py against the real program under a headless Wayland
# compositor (weston); run it on a session bus of its own, which carries the
# accessibility bus:
#   dbus-run-session -- tst_wayland.sh <python3 with pyatspi> <tolvar executable>
set -eu
PYTHON=$1
PROGRAM=$2
HERE=$(cd "$(dirname "$0")" && pwd)

# The compositor's runtime folder, private as a session's is.
WORK=$(mktemp -d)
WESTON_PID=""
# A compositor gone already must not keep, under set -e, its folder.
trap '[ -z "$WESTON_PID" ] || kill "$WESTON_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR="$WORK/runtime" weston --backend=headless-backend.so --socket=tolvar-test \
    --idle-time=0 --log="$WORK/weston.log" &
WESTON_PID=$!
SOCKET="$WORK/runtime/tolvar-test"
i=0
while [ ! -S "$SOCKET" ]; do
    i=$((i + 1))
    if [ "$i" -gt 200 ] || ! kill -0 "$WESTON_PID" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$WORK/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done

# The session's runtime folder is the compositor's, and the accessibility
# bus puts its socket there, not in the home folder another test's bus may
# be using.
export XDG_RUNTIME_DIR="$WORK/runtime"
# The program keeps its history in the scratch folder, never the player's.
export XDG_DATA_HOME="$WORK/data"
dbus-update-activation-environment XDG_RUNTIME_DIR
"$PYTHON" "$HERE/tst_wayland.py" "$PROGRAM" "$SOCKET"
