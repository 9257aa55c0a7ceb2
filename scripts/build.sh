#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Configures Tolvar in build/ (or $TOLVAR_BUILD_DIR) and builds it.
#
#   scripts/build.sh run     the program, its help and what it loads
#   scripts/build.sh test    everything, tests included
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${TOLVAR_BUILD_DIR:-build}"

case "${1:-}" in
run) TESTING=OFF TARGET="--target tolvar_runtime" ;;
test) TESTING=ON TARGET="" ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

# A configured tree reconfigures itself when a CMakeLists.txt changes; the
# tests are left out until they are asked for, so that a first run neither
# builds them nor looks for their tools.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$TESTING
elif [ "$TESTING" = ON ] && grep -q '^BUILD_TESTING:BOOL=OFF$' "$BUILD_DIR/CMakeCache.txt"; then
    cmake -S . -B "$BUILD_DIR" -DBUILD_TESTING=ON
fi
# shellcheck disable=SC2086 # TARGET is one option and its value, or nothing
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" $TARGET
