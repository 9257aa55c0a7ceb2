#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# History windows benchmark: makes histories of 0, 10,000 and 100,000 saved
# matches (history_generate.cpp, about 60 darts a match) and times, on
# each, opening the match history, each letter of a player's name typed
# into its filter, and opening the player statistics (history_bench.cpp,
# on the offscreen platform), with how much the process grew by opening
# the match history. Then the same on a PostgreSQL server the script
# starts on a Unix socket of its own (as the postgres user when run as
# root) and stops again. Prints the medians in milliseconds, a column a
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

# On the build folder's disk, as a player's history is on a disk; the
# server's user reads its way into it.
WORK=$(mktemp -d "$(cd "$BUILD_DIR" && pwd)/history-bench.XXXXXX")
chmod 755 "$WORK"
PG_BIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
AS=""
if [ "$(id -u)" -eq 0 ]; then
    AS="runuser -u postgres --"
    mkdir "$WORK/pg"
    chown postgres "$WORK/pg"
fi
stop() {
    if [ -n "$PG_BIN" ] && [ -f "$WORK/pg/data/postmaster.pid" ]; then
        $AS "$PG_BIN/pg_ctl" -D "$WORK/pg/data" -m fast -w stop >/dev/null
    fi
    rm -rf "$WORK"
}
trap stop EXIT INT TERM

# One line a figure, a column a history, then each against the first;
# the figures of each size in $WORK/<engine>-<size>.txt.
table() {
    engine=$1
    FIRST=$(echo "$SIZES" | cut -d' ' -f1)
    printf '%-16s' "$engine"
    for size in $SIZES; do printf ' %10s' "$size"; done
    for size in $SIZES; do [ "$size" = "$FIRST" ] || printf ' %10s' "/$FIRST"; done
    printf '\n'
    cut -d' ' -f1 "$WORK/$engine-$FIRST.txt" | while read -r name; do
        printf '%-16s' "$name"
        for size in $SIZES; do
            printf ' %10s' "$(grep -F "$name " "$WORK/$engine-$size.txt" | head -n 1 | cut -d' ' -f2)"
        done
        first=$(grep -F "$name " "$WORK/$engine-$FIRST.txt" | head -n 1 | cut -d' ' -f2)
        for size in $SIZES; do
            [ "$size" = "$FIRST" ] && continue
            value=$(grep -F "$name " "$WORK/$engine-$size.txt" | head -n 1 | cut -d' ' -f2)
            awk -v a="$value" -v b="$first" \
                'BEGIN { if (b > 0) printf " %10.2f", a / b; else printf " %10s", "-" }'
        done
        printf '\n'
    done
}

for size in $SIZES; do
    "$BIN/tolvar_history_generate" "$WORK/$size.sqlite" "$size" >/dev/null
    QT_QPA_PLATFORM=offscreen "$BIN/tolvar_history_bench" "$WORK/$size.sqlite" "$ROUNDS" \
        2>/dev/null >"$WORK/SQLite-$size.txt"
    rm -f "$WORK/$size.sqlite"*
done
table SQLite

if [ -z "$PG_BIN" ]; then
    echo "PostgreSQL: no server installed (Debian's postgresql)" >&2
    exit 0
fi
mkdir -p "$WORK/pg"
USER_NAME=$($AS id -un)
$AS "$PG_BIN/initdb" -D "$WORK/pg/data" -U "$USER_NAME" --auth=trust >/dev/null
$AS "$PG_BIN/pg_ctl" -D "$WORK/pg/data" -w -l "$WORK/pg/log" \
    -o "-k $WORK/pg -c listen_addresses=" start >/dev/null
for size in $SIZES; do
    $AS "$PG_BIN/createdb" -h "$WORK/pg" -U "$USER_NAME" "history$size"
    SERVER="host=$WORK/pg dbname=history$size user=$USER_NAME"
    "$BIN/tolvar_history_generate" -s "$SERVER" "$size" >/dev/null
    # The planner's figures, as the server's own autovacuum keeps them.
    $AS "$PG_BIN/vacuumdb" -h "$WORK/pg" -U "$USER_NAME" --analyze-only -q "history$size"
    QT_QPA_PLATFORM=offscreen "$BIN/tolvar_history_bench" -s "$SERVER" "$ROUNDS" \
        2>/dev/null >"$WORK/PostgreSQL-$size.txt"
done
table PostgreSQL
