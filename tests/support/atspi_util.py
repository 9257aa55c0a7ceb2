# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""What the tests that drive the real program over the desktop accessibility
bus share: finding the program and its objects, pressing them, and waiting
for the tree to show something."""

import time

import pyatspi
from gi.repository import GLib

# A message box shows as an alert, other dialogs as dialogs.
DIALOG_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)

# The processes a wait gives up on as soon as one of them ends.
WATCHED = []


def wait_for(what, find, timeout=20.0, context=None):
    """Calls find until it returns something true, and returns that; fails
    when a watched process ends or the time is up. context, if given, says
    what else the failure report should hold."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for proc in WATCHED:
            if proc.poll() is not None:
                raise AssertionError("%s ended while waiting for %s" % (proc.args, what))
        try:
            found = find()
        except GLib.GError:
            # A window that is opening or closing can drop an object while
            # the tree is walked: look again.
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what + (context() if context else ""))


def apps():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None:
            yield app


def find_app():
    return next((app for app in apps() if app.name == "tolvar"), None)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def by_role(root, role):
    return [n for n in walk(root) if n.getRole() == role]


def find(root, role, name):
    return next((n for n in walk(root) if n.getRole() == role and n.name == name), None)


def press(node, actions=("press", "click")):
    """Does the node's first action named one of actions (in any case)."""
    interface = node.queryAction()
    for i in range(interface.nActions):
        if interface.getName(i).lower() in actions:
            interface.doAction(i)
            return
    raise AssertionError("no press action on " + node.name)


def button(root, name):
    return find(root, pyatspi.ROLE_PUSH_BUTTON, name)


def label_texts(app):
    return [n.name for n in by_role(app, pyatspi.ROLE_LABEL)]


def closing_question(app):
    """The "Leaving?" question, once it shows."""
    return wait_for("the closing question", lambda: next(
        (n for n in walk(app) if n.getRole() in DIALOG_ROLES and n.name == "Leaving?"),
        None))
