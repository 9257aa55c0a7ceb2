#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# History windows benchmark: makes histories of 0, 10,000 and 100,000 saved
# matches (history_generate.cpp, about 60 darts a match) and times, on
# each, opening the match history, each letter of a player's name typed
# into its filter, and opening the player statistics (history_bench.cpp,
# on the offscreen platform), with how much the process grew by opening
# the match history. Prints the medians in milliseconds, a column a
# history, and each as a ratio to the empty history.
#
#   bench/history.sh [ROUNDS] [SIZES]   (default 9 rounds, "0 10000 100000";
#                                        build in build-bench/, or
#                                        $TOLVAR_BENCH_BUILD_DIR)
set -eu
cd "$(dirname "$0")/.."
ROUNDS="${1:-9}"
SIZES="${2:-0 10000 100000}"
BUILD_DIR="${TOLVAR_BENCH_BUILD_DIR:-build-bench}"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tolvar_history_generate \
    tolvar_history_bench >/dev/null
BIN="$BUILD_DIR/bin"

# On the build folder's disk, as a player's history is on a disk.
WORK=$(mktemp -d "$(cd "$BUILD_DIR" && pwd)/history-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT INT TERM
for size in $SIZES; do
    "$BIN/tolvar_history_generate" "$WORK/$size.sqlite" "$size" >/dev/null
    QT_QPA_PLATFORM=offscreen "$BIN/tolvar_history_bench" "$WORK/$size.sqlite" "$ROUNDS" \
        2>/dev/null >"$WORK/$size.txt"
done
# One line a figure, a column a history, then each against the first.
FIRST=$(echo "$SIZES" | cut -d' ' -f1)
{
    printf '%-16s' "matches"
    for size in $SIZES; do printf ' %10s' "$size"; done
    for size in $SIZES; do [ "$size" = "$FIRST" ] || printf ' %10s' "/$FIRST"; done
    printf '\n'
    cut -d' ' -f1 "$WORK/$FIRST.txt" | while read -r name; do
        printf '%-16s' "$name"
        for size in $SIZES; do
            printf ' %10s' "$(grep -F "$name " "$WORK/$size.txt" | head -n 1 | cut -d' ' -f2)"
        done
        first=$(grep -F "$name " "$WORK/$FIRST.txt" | head -n 1 | cut -d' ' -f2)
        for size in $SIZES; do
            [ "$size" = "$FIRST" ] && continue
            value=$(grep -F "$name " "$WORK/$size.txt" | head -n 1 | cut -d' ' -f2)
            awk -v a="$value" -v b="$first" 'BEGIN { if (b > 0) printf " %10.2f", a / b; else printf " %10s", "-" }'
        done
        printf '\n'
    done
}
