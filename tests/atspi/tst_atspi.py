# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Drives the real program through the desktop accessibility bus: finds
buttons by their captions, presses them, and reads the labels back."""

import ctypes
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pyatspi  # noqa: E402
from atspi_util import (  # noqa: E402
    DIALOG_ROLES, WATCHED, button, by_role, closing_question, find, find_app, label_texts, press,
    wait_for, walk)
from gi.repository import GLib  # noqa: E402

PROGRAM = sys.argv[1]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def ask_window_manager_close(title):
    """Sends what a window manager sends when its close box is clicked: a
    WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, to the top-level
    window of that title. Plain Xlib, so no extra bindings are needed."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                ctypes.POINTER(ctypes.c_uint)]
    xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                ctypes.POINTER(ctypes.c_char_p)]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = xlib.XOpenDisplay(None)
    assert display, "cannot open the X display"
    try:
        # With no window manager running, top-level windows are the root's children.
        root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        xlib.XQueryTree(display, xlib.XDefaultRootWindow(display), ctypes.byref(root_ret),
                        ctypes.byref(parent_ret), ctypes.byref(children), ctypes.byref(count))
        windows = []
        for i in range(count.value):
            name = ctypes.c_char_p()
            if xlib.XFetchName(display, children[i], ctypes.byref(name)) and name.value:
                if name.value.decode() == title:
                    windows.append(children[i])
                xlib.XFree(name)
        if children:
            xlib.XFree(children)
        assert len(windows) == 1, (title, windows)

        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = windows[0]
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        event.xclient.data[1] = 0  # CurrentTime
        assert xlib.XSendEvent(display, windows[0], False, 0, ctypes.byref(event))
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


# X keysyms of the keys typed below.
KEYSYMS = {"KP_Enter": 0xFF8D}


def type_keys(*keys):
    """Types on the keyboard through the accessibility bus, as assistive
    technology does: single characters, or names from KEYSYMS."""
    for key in keys:
        for name in ([key] if key in KEYSYMS else list(key)):
            keysym = KEYSYMS[name] if name in KEYSYMS else ord(name)
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def focused_button(app):
    for b in by_role(app, pyatspi.ROLE_PUSH_BUTTON):
        if b.getState().contains(pyatspi.STATE_FOCUSED):
            return b.name
    return None


def no_dialog_left(app):
    wait_for("the question to close", lambda: not any(
        n.getRole() in DIALOG_ROLES for n in walk(app)))


def main_window_showing(app):
    """Whether the program, asked now, still shows its main window. Asked
    after the question has gone, the answer comes after the program has
    acted on the reply: a window it closed, or a program that ended, does
    not answer yes."""
    try:
        frame = find(app, pyatspi.ROLE_FRAME, "Tolvar")
        return frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.GError:
        return False


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([PROGRAM], env=env)
    WATCHED.append(proc)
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
        dialog = closing_question(app)
        texts = label_texts(dialog)
        assert "Are you sure you want to quit the current game?" in texts, texts
        press(button(dialog, "No"))
        no_dialog_left(app)
        assert main_window_showing(app), "No must keep the window open"
        assert proc.poll() is None, "No must keep the program running"

        # The window manager's close request asks the same question: No keeps
        # the game, Yes ends the program.
        ask_window_manager_close("Tolvar")
        press(button(closing_question(app), "No"))
        no_dialog_left(app)
        assert main_window_showing(app), "No to the window manager's close must keep the window open"
        assert proc.poll() is None, "No to the window manager's close must keep the program running"
        assert " 65" in label_texts(app), label_texts(app)

        # Typing aims, Enter throws: the focus, which a screen reader reads,
        # follows the typed code. With no window manager the test gives the
        # window the keyboard itself.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tolvar$",
                        "windowfocus", "--sync"], check=True, stdout=subprocess.DEVNULL,
                       timeout=20)
        wait_for("the window to take the keyboard", lambda: focused_button(app) is not None)
        type_keys("t1")
        wait_for("the focus on Triple 1", lambda: focused_button(app) == "Triple  1")
        type_keys("9")
        wait_for("the focus on Triple 19", lambda: focused_button(app) == "Triple  19")
        type_keys("KP_Enter")  # the turn's third dart: 60 + 5 + 57
        wait_for("the turn to pass", lambda: " 179" in label_texts(app))
        assert label_texts(app).count("0") == 1, label_texts(app)

        ask_window_manager_close("Tolvar")
        press(button(closing_question(app), "Yes"))
        WATCHED.remove(proc)  # the program is meant to end now
        assert proc.wait(timeout=20) == 0, proc.returncode
        print("AT-SPI: buttons found and pressed by caption, labels and dialogs read, "
              "the window manager's close request confirmed, a dart typed")
    finally:
        WATCHED.clear()
        proc.kill()
        proc.wait()


if __name__ == "__main__":
    main()
