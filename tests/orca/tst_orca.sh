#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Plays Tolvar by ear: the real program and Debian's Orca screen reader on a
# private X server under openbox and a private session bus carrying the
# accessibility bus. Orca runs with its own settings in a scratch folder,
# speaking through a silent speech server, and writes what it would say into
# its debug log, which tst_orca.py reads.
# usage: tst_orca.sh <python3 with pyatspi> <tolvar executable>
set -eu
PYTHON=$1
PROGRAM=$2
HERE=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TOLVAR_ORCA_INNER:-}" ]; then
    export TOLVAR_ORCA_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

. "$HERE/../../scripts/xvfb.sh"
WORK=$(mktemp -d)
trap 'stop_x; rm -rf "$WORK"' EXIT INT TERM
start_xvfb "$WORK" 1024x768x24

# Nothing of the user's is read or written: Orca, openbox and the program
# keep their files in the scratch folder.
export HOME="$WORK/home"
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
# Orca keeps its desktop settings through dconf, which wants a runtime folder.
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$WORK/orca"
chmod 700 "$XDG_RUNTIME_DIR"
# The accessibility bus starts on demand with the session bus's environment,
# which predates these: without them it would put its socket where every
# other run without a display puts its own, and lose its key synthesis.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR

# A window manager gives the focus back to the main window when a message
# box closes, as on a desktop; that is when a waiting phrase must be heard.
start_openbox "$WORK"

# Orca's settings: speech on, through the silent server; no braille display.
cat >"$WORK/orca/user-settings.conf" <<'EOF'
{
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "silentspeech",
        "enableBraille": false,
        "enableSound": false,
        "startingProfile": ["Default", "default"]
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
EOF

"$PYTHON" "$HERE/tst_orca.py" "$PROGRAM" "$WORK"
