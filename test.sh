#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Installs what building, running and testing need, builds everything and
# runs every test headless. The quick ones alone, once built:
#   (cd build && ctest -LE "install|x11")
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh test
scripts/build.sh test
cd "${TOLVAR_BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
