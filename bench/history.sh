#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# History windows benchmark: makes a history of MATCHES saved matches
# (default 10,000, about 600,000 darts; history_generate.cpp) and an empty
# one, then times opening the match history and the player statistics on
# each, taking turns, in one run (history_bench.cpp), on the offscreen
# platform. Prints the medians in milliseconds and the ratio many / empty.
#
#   bench/history.sh [MATCHES] [ROUNDS]   (build in build-bench/, or
#                                          $TOLVAR_BENCH_BUILD_DIR)
set -eu
cd "$(dirname "$0")/.."
MATCHES="${1:-10000}"
ROUNDS="${2:-9}"
BUILD_DIR="${TOLVAR_BENCH_BUILD_DIR:-build-bench}"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tolvar_history_generate \
    tolvar_history_bench >/dev/null
BIN="$BUILD_DIR/bin"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
"$BIN/tolvar_history_generate" "$WORK/many.sqlite" "$MATCHES"
"$BIN/tolvar_history_generate" "$WORK/empty.sqlite" 0 >/dev/null
printf '%-22s %10s %10s %8s\n' "" "$MATCHES" "empty" "ratio"
QT_QPA_PLATFORM=offscreen "$BIN/tolvar_history_bench" "$WORK/many.sqlite" "$WORK/empty.sqlite" \
    "$ROUNDS" 2>/dev/null
