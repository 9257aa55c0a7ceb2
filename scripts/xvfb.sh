# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Sourced by scripts that need a private X server.
# start_xvfb <scratch folder> <screen, as WxHxD>: starts Xvfb on a display
# it picks itself (so runs side by side never race for one), exports
# DISPLAY for Qt's X11 platform and leaves the server's process in XVFB_PID
# for the caller to stop.
start_xvfb() {
    mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$1/display" 2>/dev/null &
    XVFB_PID=$!
    read -r xvfb_display <"$1/display"
    export DISPLAY=":$xvfb_display"
    export QT_QPA_PLATFORM=xcb
}
