#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# A dart's save to the history (save_bench.cpp): DARTS darts of a game, each
# written as the program writes it, to an SQLite file on the build folder's
# disk and to a PostgreSQL server this script starts on a Unix socket of
# its own (as the postgres user when run as root) and stops again. The
# floor, in the same run on the same disk: a page written and fsync'ed as
# many times. Prints the median, the 99th percentile and the longest in
# milliseconds, each with its ratio to the floor's, and the 99th percentile
# against a frame at 60 Hz (16.7 ms).
#
# Then, on both again, one dart's save late in a long run: the median after
# 10, 100 and 1,000 earlier games of the run, and the two longer runs as
# ratios to the 10-game one, which a save that costs what the dart changed
# keeps at 1; and the same on an SQLite file in memory (/dev/shm), where
# no disk is waited on and the writer's own work is all there is.
#
#   bench/save.sh [DARTS]    (build in build-bench/, or $TOLVAR_BENCH_BUILD_DIR)
set -eu
cd "$(dirname "$0")/.."
DARTS="${1:-3000}"
BUILD_DIR="${TOLVAR_BENCH_BUILD_DIR:-build-bench}"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target tolvar_save_bench >/dev/null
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

"$BIN/tolvar_save_bench" "write+fsync" --fsync "$WORK/floor" "$DARTS" >"$WORK/figures"
"$BIN/tolvar_save_bench" SQLite "$WORK/tolvar.sqlite" "$DARTS" >>"$WORK/figures"

# Each figure against the floor's of the same run.
table() {
    awk 'NR == 1 { m = $2; p = $3; x = $4 }
         { printf "%-12s %8.3f %6.2fx %8.3f %6.2fx %8.3f %6.2fx %9.2f\n",
                  $1, $2, $2 / m, $3, $3 / p, $4, $4 / x, $3 / (1000 / 60) }' "$WORK/figures"
}
late() {
    echo
    echo "one dart's save after N earlier games of a run (median ms; ratio to N = 10)"
    printf '%-12s %10s %10s %10s %9s %9s\n' "" 10 100 1000 "100/10" "1000/10"
    cat "$WORK/late"
}
"$BIN/tolvar_save_bench" SQLite --run "$WORK/late.sqlite" >"$WORK/late"
if [ -d /dev/shm ]; then
    SHM=$(mktemp -d /dev/shm/tolvar-save-bench.XXXXXX)
    "$BIN/tolvar_save_bench" SQLite-RAM --run "$SHM/late.sqlite" >>"$WORK/late" ||
        { rm -rf "$SHM"; exit 1; }
    rm -rf "$SHM"
fi
printf '%-12s %16s %16s %16s %9s\n' "" "median ms" "p99 ms" "max ms" "p99/frame"

if [ -z "$PG_BIN" ]; then
    table
    late
    echo "PostgreSQL: no server installed (Debian's postgresql)" >&2
    exit 0
fi
mkdir -p "$WORK/pg"
USER_NAME=$($AS id -un)
$AS "$PG_BIN/initdb" -D "$WORK/pg/data" -U "$USER_NAME" --auth=trust >/dev/null
$AS "$PG_BIN/pg_ctl" -D "$WORK/pg/data" -w -l "$WORK/pg/log" \
    -o "-k $WORK/pg -c listen_addresses=" start >/dev/null
"$BIN/tolvar_save_bench" PostgreSQL -s "host=$WORK/pg dbname=postgres user=$USER_NAME" "$DARTS" \
    >>"$WORK/figures"
"$BIN/tolvar_save_bench" PostgreSQL --run -s "host=$WORK/pg dbname=postgres user=$USER_NAME" \
    >>"$WORK/late"
table
late
