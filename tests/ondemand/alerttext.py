# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Waits for the program with the given process id to show a message box on
the accessibility bus, and prints what a screen reader reads of it: the
window's name, then each label's text, one to a line (a label's own line
breaks are kept). Exits 1 when no box comes within 10 seconds.

usage: alerttext.py PID"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pyatspi  # noqa: E402
from atspi_util import apps, by_role, wait_for, walk  # noqa: E402


def alert_of(pid):
    for app in apps():
        if app.get_process_id() != pid:
            continue
        for node in walk(app):
            if node.getRole() == pyatspi.ROLE_ALERT:
                return node
    return None


def alert_lines(pid):
    alert = alert_of(pid)
    if alert is None:
        return None
    return [alert.name] + [n.name for n in by_role(alert, pyatspi.ROLE_LABEL)]


def main():
    pid = int(sys.argv[1])
    try:
        # Read while waiting, so an object the box drops as it opens is looked for again.
        lines = wait_for("a message box", lambda: alert_lines(pid), timeout=10.0)
    except AssertionError:
        print("no message box from process %d" % pid, file=sys.stderr)
        return 1
    print("\n".join(lines))
    return 0


sys.exit(main())
