# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Waits for the program with the given process id to show a message box on
the accessibility bus, and prints what a screen reader reads of it: the
window's name, then each label's text, one to a line (a label's own line
breaks are kept). Exits 1 when no box comes within 20 seconds.

usage: alerttext.py PID"""

import sys
import time

import pyatspi
from gi.repository import GLib


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def alert_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        for node in walk(app):
            if node.getRole() == pyatspi.ROLE_ALERT:
                return node
    return None


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 20.0
    while time.monotonic() < deadline:
        try:
            alert = alert_of(pid)
            if alert is not None:
                lines = [alert.name] + [n.name for n in walk(alert)
                                        if n.getRole() == pyatspi.ROLE_LABEL]
                print("\n".join(lines))
                return 0
        except GLib.GError:
            # A window that is opening can drop an object mid-walk: look again.
            pass
        time.sleep(0.1)
    print("no message box from process %d" % pid, file=sys.stderr)
    return 1


sys.exit(main())
