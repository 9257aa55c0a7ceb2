# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Runs the real program natively on Wayland: it shows its window, takes a
dart, and ends through "Leaving?" answered Yes, without a crash and without
a word on its error channel."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import pyatspi  # noqa: E402
import tst_atspi as atspi  # noqa: E402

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
        proc = atspi.PROCESS = subprocess.Popen([PROGRAM], env=env, stderr=subprocess.PIPE)
        try:
            app = atspi.wait_for("the program on the accessibility bus", atspi.find_app)
            frame = atspi.wait_for("the main window", lambda: next(
                (n for n in atspi.by_role(app, pyatspi.ROLE_FRAME) if n.name == "Tolvar"), None))
            atspi.wait_for("the main window to show", lambda: frame.getState().contains(
                pyatspi.STATE_SHOWING))

            atspi.press(atspi.wait_for("a dart button", lambda: atspi.button(app, "Triple  20")))
            atspi.wait_for("the turn total", lambda: " 60" in atspi.label_texts(app))

            atspi.press(atspi.button(app, "Exit"))
            question = atspi.wait_for("the closing question", lambda: next(
                (n for n in atspi.walk(app)
                 if n.getRole() in atspi.DIALOG_ROLES and n.name == "Leaving?"), None))
            atspi.press(atspi.button(question, "Yes"))
            atspi.PROCESS = None  # the program is meant to end now
            code = proc.wait(timeout=20)
            errors = proc.stderr.read().decode(errors="replace")
        finally:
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
