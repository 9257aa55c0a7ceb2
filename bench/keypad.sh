#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# The phone keypad's latency and idle cost (keypad_bench.cpp): Tolvar on a
# private Xvfb display with the keypad started with it on loopback alone,
# three pages paired by device tokens, DARTS darts and as many Undos sent
# from them in turn. Prints the median, the 99th percentile and the longest
# from a message sent to the state Tolvar sends back (once the board's
# labels are set) and to the board painted (the last of that change's
# pixels in the X server, by the DAMAGE extension), against the floors of
# the same run: a bare Qt WebSocket echo on loopback, Tolvar's own answer to
# a message it has answered before, and a frame at 60 Hz. Then Tolvar's CPU
# ticks over IDLE_S seconds with the three pages connected.
#
#   bench/keypad.sh [DARTS] [IDLE_S]   (default 1000 and 10; build in
#                                       build-bench/, or $TOLVAR_BENCH_BUILD_DIR)
set -eu
cd "$(dirname "$0")/.."
DARTS="${1:-1000}"
IDLE_S="${2:-10}"
BUILD_DIR="${TOLVAR_BENCH_BUILD_DIR:-build-bench}"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target tolvar_runtime tolvar_keypad_bench >/dev/null
BIN="$BUILD_DIR/bin"

. scripts/xvfb.sh
WORK=$(mktemp -d "$(cd "$BUILD_DIR" && pwd)/keypad-bench.XXXXXX")
TOLVAR_PID=""
trap '[ -z "$TOLVAR_PID" ] || kill "$TOLVAR_PID" 2>/dev/null; stop_x; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 1280x1024x24
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/tolvar"

# Three devices, as "Add a device..." keeps them: only each token's SHA-256.
PORT=$("$BIN/tolvar_keypad_bench" --free-port)
TOKENS=""
{
    echo "[keypad]"
    echo "startWithTolvar=true"
    echo "port=$PORT"
    for i in 1 2 3; do
        token=$(head -c 32 /dev/urandom | base64 | tr '+/' '-_' | tr -d '=')
        TOKENS="$TOKENS $token"
        # printf, for dash's echo reads the backslashes as escapes.
        printf 'devices\\%d\\name=bench %d\n' "$i" "$i"
        printf 'devices\\%d\\sha256=%s\n' "$i" "$(printf %s "$token" | sha256sum | cut -d' ' -f1)"
    done
    printf 'devices\\size=3\n'
} >"$XDG_CONFIG_HOME/tolvar/tolvar.conf"

TOLVAR_KEYPAD_LOOPBACK=1 "$BIN/tolvar" >"$WORK/log" 2>&1 &
TOLVAR_PID=$!
# shellcheck disable=SC2086 # the three tokens, one argument each
"$BIN/tolvar_keypad_bench" "$TOLVAR_PID" "$PORT" "$DARTS" $((IDLE_S * 1000)) $TOKENS \
    >"$WORK/figures" || {
    cat "$WORK/log" >&2
    exit 1
}

awk -v darts="$DARTS" '
    { f[$1] = $0; n[$1] = $2; p50[$1] = $3; p99[$1] = $4; most[$1] = $5 }
    END {
        printf "%d darts and %d Undos from 3 pages on loopback, ms\n", darts, darts
        printf "%-44s %8s %8s %8s %7s\n", "", "p50", "p99", "longest", "count"
        split("echo replay dart-state dart-paint undo-paint", order, " ")
        label["echo"] = "floor: bare Qt WebSocket echo"
        label["replay"] = "floor: Tolvar answering a repeated message"
        label["dart-state"] = "dart to its state sent back"
        label["dart-paint"] = "dart to the board painted"
        label["undo-paint"] = "Undo to the board painted"
        for (i = 1; i <= 5; i++) {
            k = order[i]
            printf "%-44s %8.2f %8.2f %8.2f %7d\n", label[k], p50[k], p99[k], most[k], n[k]
        }
        printf "dart to painted, p99: %.2fx Tolvar'"'"'s round trip, %.2fx the echo, %.0f%% of a frame (16.7 ms)\n",
            p99["dart-paint"] / p99["replay"], p99["dart-paint"] / p99["echo"],
            100 * p99["dart-paint"] / 16.7
        split(f["damages"], d, " ")
        printf "damage events a message: median %d, most %d; messages with no paint seen: %d\n",
            d[2], d[3], d[4]
        split(f["idle"], w, " ")
        printf "idle, 3 pages connected: %d CPU ticks in %d s (%d a second), %.2f%% of a core; %d damage events\n",
            w[2], w[4] / 1000, w[3], 100 * w[2] / (w[3] * w[4] / 1000), w[5]
    }' "$WORK/figures"
