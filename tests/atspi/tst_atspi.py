# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Drives the real program through the desktop accessibility bus: finds
buttons by their captions, presses them, and reads the labels back."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
# A message box shows as an alert, other dialogs as dialogs.
DIALOG_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
PROCESS = None


def wait_for(what, find, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if PROCESS is not None and PROCESS.poll() is not None:
            raise AssertionError("the program ended while waiting for " + what)
        try:
            found = find()
        except GLib.GError:
            # A window that is opening or closing can drop an object while
            # the tree is walked: look again.
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tolvar":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def by_role(app, role):
    return [n for n in walk(app) if n.getRole() == role]


def button(app, name):
    for b in by_role(app, pyatspi.ROLE_PUSH_BUTTON):
        if b.name == name:
            return b
    return None


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            actions.doAction(i)
            return
    raise AssertionError("no press action on " + node.name)


def label_texts(app):
    return [n.name for n in by_role(app, pyatspi.ROLE_LABEL)]


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    global PROCESS
    proc = PROCESS = subprocess.Popen([PROGRAM], env=env)
    try:
        app = wait_for("the program on the accessibility bus", find_app)
        wait_for("the dart buttons", lambda: button(app, "Triple  20"))

        names = sorted(b.name for b in by_role(app, pyatspi.ROLE_PUSH_BUTTON))
        assert len(names) == 64, names
        for expected in ("Bullseye!", "Double Bullseye!", "Miss (Loser!!)", "Single  1",
                         "Double  10", "Triple  20", "Exit"):
            assert expected in names, (expected, names)

        labels = label_texts(app)
        assert labels.count("Player") == 2, labels
        assert labels.count("301") == 2, labels
        assert "0" in labels, labels

        press(button(app, "Triple  20"))
        wait_for("the turn total", lambda: " 60" in label_texts(app))
        press(button(app, "Single  5"))
        wait_for("the turn total", lambda: " 65" in label_texts(app))

        # The closing question: its title, text and buttons are all there.
        press(button(app, "Exit"))
        dialog = wait_for("the closing question", lambda: next(
            (n for n in walk(app) if n.getRole() in DIALOG_ROLES and n.name == "Leaving?"),
            None))
        texts = [n.name for n in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL]
        assert "Are you sure you want to quit the current game?" in texts, texts
        press(button(dialog, "No"))
        wait_for("the question to close", lambda: not any(
            n.getRole() in DIALOG_ROLES for n in walk(app)))
        assert proc.poll() is None, "No must keep the program running"
        print("AT-SPI: buttons found and pressed by caption, labels and dialogs read")
    finally:
        proc.kill()
        proc.wait()


if __name__ == "__main__":
    main()
