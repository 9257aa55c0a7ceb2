# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""The big scoreboard of the real program over the desktop accessibility
bus: opened from the View menu, each of its texts a label of its own whose
name a screen reader reads and whose size on the screen is its own, and
following a dart pressed in the main window."""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pyatspi  # noqa: E402
from atspi_util import WATCHED, button, by_role, find, find_app, press, wait_for  # noqa: E402

PROGRAM = sys.argv[1]


def board_frame(app):
    frame = find(app, pyatspi.ROLE_FRAME, "Scoreboard - Tolvar")
    if frame is None or not frame.getState().contains(pyatspi.STATE_SHOWING):
        return None
    return frame


def labels(frame):
    """Each label's spoken name and its extents on the screen."""
    return {n.name: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            for n in by_role(frame, pyatspi.ROLE_LABEL)
            if n.getState().contains(pyatspi.STATE_SHOWING)}


def problems(box, shown):
    """What is wrong with the texts' places in the window, or None."""
    if len(shown) < 6:
        return "only %s" % sorted(shown)
    places = list(shown.items())
    for i, (name, place) in enumerate(places):
        if place.width <= 0 or place.height <= 0:
            return "%s has no size" % name
        if not (box.x <= place.x and place.x + place.width <= box.x + box.width and
                box.y <= place.y and place.y + place.height <= box.y + box.height):
            return "%s is outside the window" % name
        for other, there in places[i + 1:]:
            if not (place.x + place.width <= there.x or there.x + there.width <= place.x or
                    place.y + place.height <= there.y or there.y + there.height <= place.y):
                return "%s overlaps %s" % (name, other)
    for name, place in places:
        if name.startswith("Score of ") and place.height * 5 < box.height:
            return "%s is %d of %d high" % (name, place.height, box.height)
    return None


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([PROGRAM], env=env)
    WATCHED.append(proc)
    try:
        app = wait_for("the program on the accessibility bus", find_app)
        wait_for("the dart buttons", lambda: button(app, "Triple  20"))

        entry = wait_for("View, Big Scoreboard", lambda: find(
            app, pyatspi.ROLE_MENU_ITEM, "Big Scoreboard"))
        press(entry, ("press", "click", "toggle"))
        wait_for("the big scoreboard", lambda: board_frame(app))

        # Each text has its own place on the screen, inside the window and
        # apart from the others, and the scores fill a fifth of its height;
        # read together, and again while the window is still settling.
        def read():
            frame = board_frame(app)
            return frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS), labels(frame)

        def laid_out():
            box, shown = read()
            return problems(box, shown) is None and (box, shown)

        box, shown = wait_for("the board's texts laid out", laid_out,
                              context=lambda: ": " + str(problems(*read())))
        for name in ("Player 1", "Player 2", "Score of Player 1: 301", "Score of Player 2: 301",
                     "Player 1 to throw", "Turn total: 0", "Average of Player 1: 0.00",
                     "Darts thrown by Player 2 this leg: 0"):
            assert name in shown, (name, sorted(shown))

        # A dart pressed in the main window shows on the big scoreboard.
        press(button(app, "Triple  20"))
        wait_for("the dart on the big scoreboard", lambda: {
            "Darts this turn: T20", "Turn total: 60", "Average of Player 1: 180.00",
            "Darts thrown by Player 1 this leg: 1"} <= set(labels(board_frame(app))))
        print("AT-SPI: the big scoreboard's labels read, placed apart and large, and "
              "following a dart, figures included")
    finally:
        WATCHED.clear()
        proc.kill()
        proc.wait()


if __name__ == "__main__":
    main()
