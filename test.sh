#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Installs what is missing, builds Tolvar and runs every test headless.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
cd "${TOLVAR_BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
