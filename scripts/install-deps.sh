#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Installs the Debian packages needed to build, run and test Tolvar.
# Installs only what is missing, so it is safe to run again.
set -eu

PACKAGES="
cmake
g++
make
qt6-base-dev
qt6-tools-dev
qt6-tools-dev-tools
qt6-qpa-plugins
libqt6sql6-sqlite
libgl-dev
fonts-dejavu-core
fonts-urw-base35
fonts-comic-neue
xvfb
dbus-daemon
at-spi2-core
python3-pyatspi
desktop-file-utils
appstream
dpkg-dev
file
libx11-dev
xdotool
openbox
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q $missing
