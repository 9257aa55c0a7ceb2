#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Installs the Debian packages Tolvar needs, and only those still missing,
# so it is safe to run again.
#
#   scripts/install-deps.sh run     what building and running the program need
#   scripts/install-deps.sh test    that, and what the tests need as well
set -eu

# Compilers, Qt's headers and tools (lupdate and lrelease for the
# translations among them), and the libraries Qt's CMake files look
# for (libxkbcommon-dev answers their XKB question); libxcb1-dev for the
# program's check of the X server before Qt starts; Qt TextToSpeech for the
# caller, whose CMake files ask for QML's too (qt6-declarative-dev); libpq's
# header, for the Preferences' reading of a server's name; Qt HttpServer,
# Qt WebSockets and libqrencode (found through pkg-config) for the phone
# keypad.
BUILD="
cmake
g++
make
qt6-base-dev
qt6-tools-dev
qt6-tools-dev-tools
qt6-l10n-tools
qt6-charts-dev
qt6-speech-dev
qt6-declarative-dev
libqt6opengl6-dev
libgl-dev
libxkbcommon-dev
libxcb1-dev
libpq-dev
qt6-httpserver-dev
qt6-websockets-dev
libqrencode-dev
pkg-config
"

# Loaded at run time; the package's Depends reads the same list.
RUN=$(grep -v '^#' "$(dirname "$0")/run-packages")

# Headless X and Wayland servers, a window manager, the accessibility bus
# and a screen reader, the session-management library a test's own session
# manager speaks through, the checkers for the installed tree and
# package, a Chinese face, so a name in characters the window's own
# faces lack is drawn by a fallback face, as on a player's desktop, and the
# PostgreSQL server the history's tests start privately, and headless
# Chromium with its driver and Selenium for the phone keypad's page, and
# the WebSocket library its example client speaks with.
TEST="
xvfb
postgresql
xdotool
libx11-dev
libsm-dev
openbox
weston
dbus-daemon
at-spi2-core
python3-pyatspi
orca
desktop-file-utils
appstream
dpkg-dev
file
lintian
devscripts
man-db
fonts-wqy-microhei
chromium
chromium-driver
python3-selenium
python3-websockets
"

# The locales Tolvar speaks German and Dutch in, made by locale-gen from
# the locales package: a player starting it in one, and the tests that do,
# find it there rather than the C library falling back to plain C.
LOCALE_TOOLS="locales"
LOCALES="de_DE.UTF-8 nl_NL.UTF-8"

case "${1:-}" in
run) WANTED="$BUILD $RUN $LOCALE_TOOLS" ;;
test) WANTED="$BUILD $RUN $LOCALE_TOOLS $TEST" ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

# Made only when missing, so a second run changes nothing.
make_locales() {
    wanted=""
    for l in $LOCALES; do
        short=$(echo "$l" | sed 's/UTF-8/utf8/')
        if ! locale -a 2>/dev/null | grep -qx "$short"; then
            wanted="$wanted $l"
        fi
    done
    [ -z "$wanted" ] && return 0
    echo "Making the locales:$wanted"
    for l in $wanted; do
        if ! grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null; then
            echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
        fi
    done
    $SUDO locale-gen
}

missing=""
for p in $WANTED; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $SUDO apt-get update -q
    # The lists name everything used; what the packages merely recommend (a
    # keyring, mail tools, a second settings program) only slows a first run.
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
make_locales
