# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""A match of Cricket in the real program, as players play it: started from
the game kept in the options, its darts typed as codes and pressed as
buttons, the marks table read as a screen reader reads it, a leg won and
told, Undo back across the leg and Redo forth, a kill with SIGKILL and the
match resumed as it was, and Match History naming the game."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pyatspi  # noqa: E402
from atspi_util import (  # noqa: E402
    DIALOG_ROLES, WATCHED, apps, button, label_texts, press, wait_for, walk)

PROGRAM = sys.argv[1]

# Player 1 closes 20, 19 and 18, then 17, 16 and 15, while player 2 marks
# one each of them (so that every dart changes the board); in the third
# turn the bull: Double Bullseye and Bullseye close it, and with it every
# target, on equal points: the leg is won at that dart, in the middle of
# the turn. Typed darts and pressed ones take turns.
LEG = [("type", "t20"), ("press", "Triple  19"), ("type", "t18"),
       ("type", "s20"), ("press", "Single  19"), ("type", "s18"),
       ("press", "Triple  17"), ("type", "t16"), ("press", "Triple  15"),
       ("type", "s17"), ("type", "s16"), ("press", "Single  15"),
       ("type", "d25"), ("press", "Bullseye!")]


class Program:
    """One run of the real program on a data folder of its own."""

    def __init__(self, data):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_DATA_HOME=data,
                   XDG_CONFIG_HOME=data + "-config", LANGUAGE="en", LC_ALL="C.UTF-8")
        self.proc = subprocess.Popen([PROGRAM], env=env)
        WATCHED.append(self.proc)
        self.app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in apps() if a.name == "tolvar" and a.get_process_id() == self.proc.pid),
            None))
        wait_for("the dart buttons", lambda: button(self.app, "Triple  20"))

    def main_window(self):
        return next(n for n in walk(self.app)
                    if n.getRole() == pyatspi.ROLE_FRAME and n.name == "Tolvar")

    def cells(self):
        return [n.name for n in walk(self.main_window()) if n.getRole() == pyatspi.ROLE_TABLE_CELL]

    def board(self):
        """The labels and the marks table's cells, as a screen reader has them:
        the labels in any order (a label made later, as a leg's score is,
        comes later in the tree), the cells row by row."""
        return tuple(sorted(label_texts(self.main_window()))) + tuple(self.cells())

    def dialog(self):
        return next((n for n in walk(self.app) if n.getRole() in DIALOG_ROLES), None)

    def keys(self, *keys):
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                        str(self.proc.pid), "--name", "^Tolvar$", "windowfocus", "--sync",
                        "key", "--clearmodifiers", *keys],
                       check=True, stdout=subprocess.DEVNULL, timeout=20)

    def dart(self, how, what):
        before = self.board()
        if how == "type":
            # The code, then Enter presses the button it names.
            self.keys(*list(what), "Return")
        else:
            press(next(n for n in walk(self.main_window())
                       if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == what))
        return before

    def wait_board(self, what, want):
        return wait_for(what, lambda: self.board() == want,
                        context=lambda: ": the board shows %s, not %s" % (self.board(), want))

    def answer(self, starts, reply):
        box = wait_for("a message starting " + starts, self.dialog)
        texts = label_texts(box)
        assert any(t.startswith(starts) for t in texts), texts
        press(next(n for n in walk(box)
                   if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == reply))
        wait_for("the message to close", lambda: self.dialog() is None)
        return texts

    def kill(self):
        WATCHED.remove(self.proc)
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()


def main():
    work = tempfile.mkdtemp()
    try:
        data = os.path.join(work, "data")
        config = os.path.join(data + "-config", "tolvar")
        os.makedirs(config)
        # The game New Match chose last, kept in the options: Cricket, a
        # match of two legs.
        with open(os.path.join(config, "tolvar.conf"), "w") as conf:
            conf.write("[match]\nvariant=cricket\n\n[cricket]\nlegsToWin=2\n")

        program = Program(data)
        start = program.board()
        assert "20" in " ".join(program.cells()), ("no marks table", start)
        boards = [start]
        for i, (how, what) in enumerate(LEG[:-1]):
            program.dart(how, what)
            boards.append(wait_for("dart %d shown" % (i + 1), lambda: (
                program.board() if program.board() != boards[-1] else None)))
        # The last dart wins the leg, told with the legs won.
        how, what = LEG[-1]
        program.dart(how, what)
        told = program.answer("Player 1 wins the leg.", "OK")
        assert "Player 1 wins the leg. Legs: Player 1 1, Player 2 0." in told, told
        after_leg = wait_for("the next leg", lambda: (
            program.board() if program.board() != boards[-1] else None))
        assert "Legs won by Player: 1" in after_leg, after_leg
        # The next leg's table is empty.
        assert all(c.endswith("no marks") for c in program.cells() if ", " in c), after_leg

        # Undo goes back across the leg to the dart before it, and Redo
        # wins it again, without a message.
        program.keys("ctrl+z")
        program.wait_board("Undo across the leg", boards[-1])
        program.keys("ctrl+z")
        program.wait_board("Undo of the dart before", boards[-2])
        program.keys("ctrl+y")
        program.wait_board("Redo", boards[-1])
        program.keys("ctrl+y")
        program.wait_board("Redo of the winning dart", after_leg)
        assert program.dialog() is None

        # Killed, then started again: Yes puts the match back as it was.
        program.kill()
        program = Program(data)
        program.answer("Resume the unfinished match? Cricket:", "Yes")
        program.wait_board("the match resumed", after_leg)
        program.keys("ctrl+z")
        program.wait_board("Undo after the resume", boards[-1])

        # Match History names the game of the match.
        program.keys("ctrl+h")
        wait_for("Cricket in Match History", lambda: any(
            n.getRole() == pyatspi.ROLE_TABLE_CELL and n.name == "Cricket"
            for n in walk(program.app)))
        program.kill()
        print("Cricket: %d darts, a leg won and told, undone and redone, killed and resumed, "
              "named in Match History" % len(LEG))
    finally:
        for proc in WATCHED:
            proc.kill()
        shutil.rmtree(work, ignore_errors=True)


main()
