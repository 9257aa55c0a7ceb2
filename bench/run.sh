#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Start-up benchmark: Tolvar against a bare Qt window with the same controls
# and menus, built the same way, on the same Xvfb display. Runs both in
# turn, alternating which goes first, and prints the medians of the time
# from process start to the window first being mapped, of the peak memory
# (RSS), and their ratios (Tolvar / bare). Each is ended as soon as its
# window maps, before a program that saves has opened its file: idle.sh
# gives the peak over the first 5 s, against that floor too.
#
# In the same run, fresh Tolvars open the help (F1), the scoresheet (F9) and
# the big scoreboard (F11) for the first time, each loading its plugin then:
# the medians of the time from the key to that window being mapped, against
# Tolvar's own start.
# A Tolvar whose caller was left on loads it only once its window shows: its
# start to window, against a plain Tolvar's.
# Last, the open scoresheet's time per dart after 10, 100 and 1,000 earlier
# games (sheet_bench.cpp), against the 10-game case.
#
#   bench/run.sh [RUNS]      (default 15; build in build-bench/, or
#                            $TOLVAR_BENCH_BUILD_DIR)
set -eu
cd "$(dirname "$0")/.."
RUNS="${1:-15}"
BUILD_DIR="${TOLVAR_BENCH_BUILD_DIR:-build-bench}"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tolvar_runtime tolvar_bare \
    tolvar_waitmap tolvar_sheet_bench >/dev/null
BIN="$BUILD_DIR/bin"

. scripts/xvfb.sh
WORK=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 1280x1024x24

measure() { # name [--press KEY] program
    name=$1
    shift
    timeout 60 "$BIN/tolvar_waitmap" "$@" >>"$WORK/$name" 2>>"$WORK/log" || {
        echo "$name: no window within a minute" >&2
        cat "$WORK/log" >&2
        exit 1
    }
}

# The caller left on, with no speech-dispatcher to reach or start: the
# engine is started, and fails, after the window.
mkdir -p "$WORK/caller-config/tolvar"
printf '[view]\ncaller=true\n' >"$WORK/caller-config/tolvar/tolvar.conf"
CALLER_ON="env XDG_CONFIG_HOME=$WORK/caller-config"
CALLER_ON="$CALLER_ON SPEECHD_ADDRESS=unix_socket:$WORK/none.sock"
CALLER_ON="$CALLER_ON SPEECHD_CMD=/nonexistent/speech-dispatcher"
# One unmeasured run each, so both start from a warm file cache.
measure warm "$BIN/tolvar"
measure warm "$BIN/tolvar_bare"

i=0
while [ "$i" -lt "$RUNS" ]; do
    if [ $((i % 2)) -eq 0 ]; then
        measure tolvar "$BIN/tolvar"
        measure bare "$BIN/tolvar_bare"
    else
        measure bare "$BIN/tolvar_bare"
        measure tolvar "$BIN/tolvar"
    fi
    measure help --press F1 "$BIN/tolvar"
    measure scoresheet --press F9 "$BIN/tolvar"
    measure bigboard --press F11 "$BIN/tolvar"
    # shellcheck disable=SC2086 # the words of the command, split on purpose
    measure caller $CALLER_ON "$BIN/tolvar"
    i=$((i + 1))
done

median() { # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

T_TOLVAR=$(median "$WORK/tolvar" 1)
T_BARE=$(median "$WORK/bare" 1)
M_TOLVAR=$(median "$WORK/tolvar" 2)
M_BARE=$(median "$WORK/bare" 2)
T_HELP=$(median "$WORK/help" 3)
T_SHEET=$(median "$WORK/scoresheet" 3)
T_BOARD=$(median "$WORK/bigboard" 3)
T_CALLER=$(median "$WORK/caller" 1)

echo "runs: $RUNS of each, alternating"
printf '%-22s %10s %10s %8s\n' "" "Tolvar" "bare" "ratio"
awk -v t="$T_TOLVAR" -v b="$T_BARE" \
    'BEGIN { printf "%-22s %10.1f %10.1f %8.2f\n", "start to window (ms)", t, b, t / b }'
awk -v t="$M_TOLVAR" -v b="$M_BARE" \
    'BEGIN { printf "%-22s %10d %10d %8.2f\n", "peak RSS (KiB)", t, b, t / b }'
echo
echo "first opened, from the key to its window, against Tolvar's start to window:"
awk -v h="$T_HELP" -v t="$T_TOLVAR" \
    'BEGIN { printf "%-22s %10.1f %21.2f\n", "help, F1 (ms)", h, h / t }'
awk -v s="$T_SHEET" -v t="$T_TOLVAR" \
    'BEGIN { printf "%-22s %10.1f %21.2f\n", "scoresheet, F9 (ms)", s, s / t }'
awk -v s="$T_BOARD" -v t="$T_TOLVAR" \
    'BEGIN { printf "%-22s %10.1f %21.2f\n", "big board, F11 (ms)", s, s / t }'
echo
awk -v c="$T_CALLER" -v t="$T_TOLVAR" \
    'BEGIN { printf "%-22s %10.1f %21.2f\n", "caller left on (ms)", c, c / t }'
echo
"$BIN/tolvar_sheet_bench" 2>/dev/null
