#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# A dart's cost through the game, and an Undo's at dart 10 and at dart
# 10,000 of one game, this tree against an earlier one, in one run: builds
# dart_bench.cpp on the rules library of each, runs them in turn and prints
# both with the ratio (this / earlier). A tree that plays Cricket times its
# dart and Undo too, against the same run's X01 dart.
#
#   bench/darts.sh [REVISION]     (default HEAD~1)
set -eu
cd "$(dirname "$0")/.."
BASE="${1:-HEAD~1}"
WORK=$(mktemp -d)
trap 'git worktree remove --force "$WORK/base" >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT INT TERM
git worktree add --detach "$WORK/base" "$BASE" >/dev/null 2>&1

build() { # name tree
    mkdir -p "$WORK/$1"
    cat >"$WORK/$1/CMakeLists.txt" <<EOT
cmake_minimum_required(VERSION 3.25)
project(dart_bench LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_AUTOMOC ON)
set(CMAKE_BUILD_TYPE RelWithDebInfo)
find_package(Qt6 REQUIRED COMPONENTS Core)
# The rules alone: their translations play no part in a dart's cost.
function(tolvar_add_translations)
endfunction()
add_subdirectory($2/scoring scoring)
add_executable(dart_bench $PWD/bench/dart_bench.cpp)
target_link_libraries(dart_bench PRIVATE tolvar_scoring)
EOT
    cmake -S "$WORK/$1" -B "$WORK/$1/build" >/dev/null
    cmake --build "$WORK/$1/build" --parallel "$(nproc)" >/dev/null
}
build base "$WORK/base"
build this "$PWD"

"$WORK/base/build/dart_bench" >"$WORK/base.txt"
"$WORK/this/build/dart_bench" >"$WORK/this.txt"
echo "earlier ($BASE):"
sed 's/^/  /' "$WORK/base.txt"
echo "this tree:"
sed 's/^/  /' "$WORK/this.txt"
# The ratio of each figure both trees print.
awk -F': ' 'NR == FNR { split($2, a, " "); base[$1] = a[1]; next }
            ($1 in base) { split($2, b, " "); printf "ratio %s: %.2f\n", $1, b[1] / base[$1] }' \
    "$WORK/base.txt" "$WORK/this.txt"
