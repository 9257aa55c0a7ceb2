#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# The first start a new user makes: ./run.sh in a fresh clone of the
# repository, on a private X server, must build the program and show its
# window, building none of the tests on the way. A clone holds what is
# committed, so uncommitted changes are not what this runs.
# usage: tst_freshclone.sh <source tree>
set -eu
SOURCE=$1
HERE=$(cd "$(dirname "$0")" && pwd)
if ! git -C "$SOURCE" rev-parse --git-dir >/dev/null 2>&1; then
    echo "not a git checkout: nothing to clone" >&2
    exit 77
fi

WORK=$(mktemp -d)
RUN_PID=""
# Each step of the clean-up may find its process gone already; none may stop
# the rest, set -e or not.
trap '[ -z "$RUN_PID" ] || kill "$RUN_PID" 2>/dev/null || true; kill "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
git clone -q "$SOURCE" "$WORK/tolvar"

. "$HERE/../../scripts/xvfb.sh"
start_xvfb "$WORK" 1024x768x24
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Temporary files, the program's runtime folder among them, stay in WORK.
mkdir "$WORK/tmp"
started=$(date +%s)
(cd "$WORK/tolvar" && TMPDIR="$WORK/tmp" TOLVAR_BUILD_DIR="$WORK/build" exec ./run.sh) \
    >"$WORK/run.log" 2>&1 &
RUN_PID=$!
# The window, or run.sh ending without one: a failed build fails the test at
# once, not when the time allowed for a build is up.
deadline=$((started + 900))
until xdotool search --onlyvisible --name '^Tolvar$' >/dev/null 2>&1; do
    if ! kill -0 "$RUN_PID" 2>/dev/null || [ "$(date +%s)" -ge "$deadline" ]; then
        echo "./run.sh showed no window:" >&2
        cat "$WORK/run.log" >&2
        exit 1
    fi
    sleep 1
done
echo "./run.sh in a fresh clone: window after $(($(date +%s) - started)) s"

# run.sh ends by running the program in its own place, so its process is
# the program's.
kill -0 "$RUN_PID"
for test_program in "$WORK/build/bin/"tst_*; do
    if [ -e "$test_program" ]; then
        echo "./run.sh built a test: $test_program" >&2
        exit 1
    fi
done
