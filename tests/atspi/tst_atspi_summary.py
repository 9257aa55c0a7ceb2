# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""A match's summary in the real program over the desktop accessibility bus:
a match of 40 ends with its window, whose figures a screen reader reads and
whose buttons it presses; Rematch starts the match again at once, Close
leads to the play-again question."""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pyatspi  # noqa: E402
from atspi_util import (  # noqa: E402
    DIALOG_ROLES, WATCHED, button, by_role, find_app, label_texts, press, wait_for, walk)

PROGRAM = sys.argv[1]
TITLE = "Match Summary - Tolvar"


def dialog_named(app, name):
    return next((n for n in walk(app) if n.getRole() in DIALOG_ROLES and n.name == name), None)


def message_box(app):
    """The message box that is up, other than the summary."""
    return next((n for n in walk(app) if n.getRole() in DIALOG_ROLES and n.name != TITLE),
                None)


def summary(app):
    return wait_for("the match summary", lambda: dialog_named(app, TITLE))


def table_cells(dialog):
    """The figures' table: its name, and its cells read row by row."""
    table = next(n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_TABLE)
    cells = table.queryTable()
    read = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]
    rows = [cells.getRowDescription(r) for r in range(cells.nRows)]
    columns = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    return table.name, rows, columns, read


def win_with_double_20(app, winner):
    """The player to throw wins with one dart; the message names them."""
    press(button(app, "Double  20"))
    box = wait_for("the winner's message", lambda: message_box(app))
    assert "Player  %d has won the game!" % winner in label_texts(box), label_texts(box)
    press(button(box, "OK"))


def main():
    with tempfile.TemporaryDirectory() as home:
        play(home)


def play(home):
    config = os.path.join(home, "config", "tolvar")
    os.makedirs(config)
    with open(os.path.join(config, "tolvar.conf"), "w") as f:
        f.write("[match]\nstartScore=40\n")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"))
    proc = subprocess.Popen([PROGRAM], env=env)
    WATCHED.append(proc)
    try:
        app = wait_for("the program on the accessibility bus", find_app)
        wait_for("the dart buttons", lambda: button(app, "Double  20"))
        assert label_texts(app).count("40") == 2, label_texts(app)

        win_with_double_20(app, 1)
        dialog = summary(app)
        name, rows, columns, cells = table_cells(dialog)
        assert name == "Figures of each player", name
        assert columns == ["Player 1", "Player 2"], columns
        assert rows[0] == "Legs won" and "Three-dart average" in rows, rows
        assert [r[0] for r in cells][:2] == ["1", "120.00"], cells
        for wanted in ("Rematch", "New Match...", "Close"):
            assert button(dialog, wanted) is not None, wanted

        # Rematch: no question, the match again from 40, player 2 first.
        press(button(dialog, "Rematch"))
        wait_for("the summary to close", lambda: dialog_named(app, TITLE) is None)
        assert message_box(app) is None, label_texts(message_box(app))
        wait_for("the scores back at 40", lambda: label_texts(app).count("40") == 2)

        # Player 2 throws first and wins; Close leads to the usual question.
        win_with_double_20(app, 2)
        press(button(summary(app), "Close"))
        question = wait_for("the play-again question",
                            lambda: dialog_named(app, "Would You Like To Play A Game?"))
        assert "Would you like to play again?" in label_texts(question), label_texts(question)
        press(button(question, "No"))
        WATCHED.remove(proc)  # the program is meant to end now
        assert proc.wait(timeout=20) == 0, proc.returncode
        print("AT-SPI: the match summary read and its Rematch and Close pressed")
    finally:
        WATCHED.clear()
        proc.kill()
        proc.wait()


if __name__ == "__main__":
    main()
