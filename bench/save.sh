#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# A dart's save to the history (save_bench.cpp): DARTS darts of a game, each
# written as the program writes it, to an SQLite file on the build folder's
# disk and to a PostgreSQL server this script starts on a Unix socket of
# its own (as the postgres user when run as root) and stops again. Prints
# the median and the 99th percentile in milliseconds, and the 99th
# percentile against a frame at 60 Hz (16.7 ms).
#
#   bench/save.sh [DARTS]    (build in build-bench/, or $TOLVAR_BENCH_BUILD_DIR)
set -eu
cd "$(dirname "$0")/.."
DARTS="${1:-3000}"
BUILD_DIR="${TOLVAR_BENCH_BUILD_DIR:-build-bench}"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tolvar_save_bench >/dev/null
BIN="$BUILD_DIR/bin"

# On the disk a player's history is on, not a memory file system; the
# server's user reads its way into it.
WORK=$(mktemp -d "$(cd "$BUILD_DIR" && pwd)/save-bench.XXXXXX")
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

printf '%-12s %10s %10s %10s\n' "" "median ms" "p99 ms" "p99/frame"
"$BIN/tolvar_save_bench" SQLite "$WORK/tolvar.sqlite" "$DARTS"

if [ -z "$PG_BIN" ]; then
    echo "PostgreSQL: no server installed (Debian's postgresql)" >&2
    exit 0
fi
mkdir -p "$WORK/pg"
USER_NAME=$($AS id -un)
$AS "$PG_BIN/initdb" -D "$WORK/pg/data" -U "$USER_NAME" --auth=trust >/dev/null
$AS "$PG_BIN/pg_ctl" -D "$WORK/pg/data" -w -l "$WORK/pg/log" \
    -o "-k $WORK/pg -c listen_addresses=" start >/dev/null
"$BIN/tolvar_save_bench" PostgreSQL -s "host=$WORK/pg dbname=postgres user=$USER_NAME" "$DARTS"
