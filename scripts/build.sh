#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Configures and builds Tolvar in build/ (or $TOLVAR_BUILD_DIR).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${TOLVAR_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
