#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Installs what is missing, builds Tolvar and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec "${TOLVAR_BUILD_DIR:-build}/bin/tolvar"
