#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# The first 5 s of Tolvar with a history of 0, 10,000 and 100,000 saved
# matches (history_generate.cpp), against its floors on the same Xvfb
# display, taking turns, in one run: the bare window (bare_window.cpp), and
# the bare window that opens the same SQLite file once shown, the floor of
# a program that saves. Each program is pinged all the while
# (waitmap.cpp --ping): start to idle is the time from its start to the
# end of its last answer slower than a frame (16 ms), the longest stall the
# longest its GUI thread took to answer; peak RSS is over the 5 s. Prints
# the medians with Tolvar's ratio to the SQLite floor of the same history,
# and its peak RSS against the bare window's too.
#
#   bench/idle.sh [RUNS] [SIZES]   (default 5 and "0 10000 100000"; build in
#                                   build-bench/, or $TOLVAR_BENCH_BUILD_DIR)
set -eu
cd "$(dirname "$0")/.."
RUNS="${1:-5}"
SIZES="${2:-0 10000 100000}"
BUILD_DIR="${TOLVAR_BENCH_BUILD_DIR:-build-bench}"
HOLD=5000

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tolvar_runtime tolvar_bare \
    tolvar_bare_sqlite tolvar_waitmap tolvar_history_generate >/dev/null
BIN="$BUILD_DIR/bin"

. scripts/xvfb.sh
# On the disk a player's history is on, not a memory file system.
WORK=$(mktemp -d "$(cd "$BUILD_DIR" && pwd)/idle-bench.XXXXXX")
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 1280x1024x24
export XDG_CONFIG_HOME="$WORK/config"
# A session's own runtime folder, as a desktop gives it.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Each history in a data folder of its own, where Tolvar looks for it.
for size in $SIZES; do
    mkdir -p "$WORK/data-$size/tolvar"
    "$BIN/tolvar_history_generate" "$WORK/data-$size/tolvar/tolvar.sqlite" "$size" \
        >/dev/null 2>>"$WORK/log"
done

measure() { # name data-folder program [args]
    name=$1
    data=$2
    shift 2
    XDG_DATA_HOME="$data" timeout 60 "$BIN/tolvar_waitmap" --hold "$HOLD" --ping "$@" \
        >>"$WORK/$name" 2>>"$WORK/log" || {
        echo "$name: no window within a minute" >&2
        cat "$WORK/log" >&2
        exit 1
    }
}

i=0
while [ "$i" -lt "$RUNS" ]; do
    measure bare "$WORK/data-0" "$BIN/tolvar_bare"
    for size in $SIZES; do
        file="$WORK/data-$size/tolvar/tolvar.sqlite"
        if [ $((i % 2)) -eq 0 ]; then
            measure "tolvar-$size" "$WORK/data-$size" "$BIN/tolvar"
            measure "sqlite-$size" "$WORK/data-$size" "$BIN/tolvar_bare_sqlite" "$file"
        else
            measure "sqlite-$size" "$WORK/data-$size" "$BIN/tolvar_bare_sqlite" "$file"
            measure "tolvar-$size" "$WORK/data-$size" "$BIN/tolvar"
        fi
    done
    i=$((i + 1))
done

median() { # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "runs: $RUNS of each, over the first $HOLD ms"
printf '%-22s %18s %18s %26s\n' "" "start to idle ms" "longest stall ms" "peak RSS KiB"
row() { # label file [floor-file]
    idle=$(median "$2" 3)
    stall=$(median "$2" 4)
    rss=$(median "$2" 2)
    if [ -n "${3:-}" ]; then
        awk -v l="$1" -v i="$idle" -v s="$stall" -v r="$rss" -v fi="$(median "$3" 3)" \
            -v fs="$(median "$3" 4)" -v fr="$(median "$3" 2)" -v br="$(median "$WORK/bare" 2)" \
            'BEGIN { printf "%-22s %9.1f %6.2fx  %9.1f %6.2fx  %8d %6.2fx %6.2fx bare\n",
                     l, i, i / fi, s, s / fs, r, r / fr, r / br }'
    else
        awk -v l="$1" -v i="$idle" -v s="$stall" -v r="$rss" \
            'BEGIN { printf "%-22s %9.1f %8s %9.1f %8s %8d\n", l, i, "", s, "", r }'
    fi
}
row "bare window" "$WORK/bare"
for size in $SIZES; do
    row "bare + SQLite, $size" "$WORK/sqlite-$size"
    row "Tolvar, $size" "$WORK/tolvar-$size" "$WORK/sqlite-$size"
done
echo "(Tolvar's ratios: to the bare window with SQLite on the same history; RSS to the bare window too)"
