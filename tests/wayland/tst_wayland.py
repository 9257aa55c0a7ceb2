# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Runs the real program natively on Wayland: it shows its window, takes a
dart, and ends through "Leaving?" answered Yes, without a crash and without
a word on its error channel."""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import pyatspi  # noqa: E402
from atspi_util import (  # noqa: E402
    WATCHED, button, closing_question, find, find_app, label_texts, press, wait_for)

PROGRAM = sys.argv[1]
SOCKET = sys.argv[2]


def main():
    with tempfile.TemporaryDirectory() as tmp:
        # The compositor named by its full path, and no runtime folder, as
        # under a bare login: the program makes its own, quietly.
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY")}
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, TMPDIR=tmp,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        proc = subprocess.Popen([PROGRAM], env=env, stderr=subprocess.PIPE)
        WATCHED.append(proc)
        try:
            app = wait_for("the program on the accessibility bus", find_app)
            frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Tolvar"))
            wait_for("the main window to show", lambda: frame.getState().contains(
                pyatspi.STATE_SHOWING))

            press(wait_for("a dart button", lambda: button(app, "Triple  20")))
            wait_for("the turn total", lambda: " 60" in label_texts(app))

            press(button(app, "Exit"))
            press(button(closing_question(app), "Yes"))
            WATCHED.remove(proc)  # the program is meant to end now
            # Read while waiting: a program stuck writing to a full pipe never ends.
            errors = proc.communicate(timeout=20)[1].decode(errors="replace")
            code = proc.returncode
        finally:
            WATCHED.clear()
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        assert code == 0, ("exit code", code, errors)
        # Nothing said: no warning about the window's position, which
        # Wayland leaves to the compositor, nor about the runtime folder.
        assert errors == "", errors
        leftovers = os.listdir(tmp)
        assert leftovers == [], ("left behind", leftovers)
    print("Wayland: window shown, dart entered, closed through \"Leaving?\" answered Yes")


if __name__ == "__main__":
    main()
