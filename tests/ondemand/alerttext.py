# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Waits for the program with the given process id to show a message box on
the accessibility bus, and prints what a screen reader reads of it: the
window's name, then each label's text, one to a line (a label's own line
breaks are kept). Exits 1 when no box comes within 20 seconds.

usage: alerttext.py PID"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
from tst_atspi import walk  # noqa: E402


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
