#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Installs what building and running need, builds the program and its help,
# and starts Tolvar.
set -eu
cd "$(dirname "$0")"
# Said before anything is installed or built: without a desktop to show the
# window on, there is nothing to wait for.
if [ -z "${QT_QPA_PLATFORM:-}${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Tolvar needs a graphical session (X11 or Wayland) and found none." >&2
    exit 1
fi
scripts/install-deps.sh run
scripts/build.sh run
exec "${TOLVAR_BUILD_DIR:-build}/bin/tolvar"
