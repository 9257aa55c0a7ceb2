# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Sourced by scripts that need a private X server.
XVFB_PID=""
WM_PID=""

# start_xvfb <scratch folder> <screen, as WxHxD> [more Xvfb options, such as
# -screen 1 WxHxD]: starts Xvfb on a display it picks itself (so runs side
# by side never race for one), exports DISPLAY for Qt's X11 platform and
# leaves the server's process in XVFB_PID for the caller to stop. The
# server never resets: by default it does each time its last client leaves,
# and a program connecting meanwhile, as the next one a test starts does,
# is refused.
start_xvfb() {
    xvfb_folder=$1
    xvfb_screen=$2
    shift 2
    mkfifo "$xvfb_folder/display"
    Xvfb -displayfd 3 -screen 0 "$xvfb_screen" "$@" -nolisten tcp -noreset \
        3>"$xvfb_folder/display" 2>/dev/null &
    XVFB_PID=$!
    read -r xvfb_display <"$xvfb_folder/display"
    export DISPLAY=":$xvfb_display"
    export QT_QPA_PLATFORM=xcb
    # The programs of a private display keep their history in its scratch
    # folder, never in the player's.
    export XDG_DATA_HOME="$xvfb_folder/data"
}

# start_openbox <scratch folder> [openbox options...]: starts the openbox
# window manager on that display, with the scratch folder as its home (it
# keeps its cache and session files there) and its output in openbox.log
# there; leaves its process in WM_PID. Returns once openbox manages the
# screen, so that the windows started next are framed and focused as on a
# desktop; fails, showing its log, if it ends or takes over 10 s.
start_openbox() {
    openbox_home=$1
    shift
    openbox_started="$openbox_home/openbox.started"
    rm -f "$openbox_started"
    # openbox runs its startup command once it has taken the screen.
    HOME="$openbox_home" openbox --sm-disable --startup "touch '$openbox_started'" "$@" \
        >"$openbox_home/openbox.log" 2>&1 &
    WM_PID=$!
    openbox_wait=0
    while [ ! -e "$openbox_started" ]; do
        openbox_wait=$((openbox_wait + 1))
        if [ "$openbox_wait" -gt 100 ] || ! kill -0 "$WM_PID" 2>/dev/null; then
            echo "openbox did not start:" >&2
            cat "$openbox_home/openbox.log" >&2
            return 1
        fi
        sleep 0.1
    done
}

# stop_x: stops the window manager and the X server, those that were started;
# for the caller's exit trap.
stop_x() {
    if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
