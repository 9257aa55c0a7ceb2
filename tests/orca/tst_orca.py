# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""A blind player's game: Orca reads Tolvar while darts are entered with
the keyboard and through the accessibility bus, a turn passes, a turn
busts, and the scoreboard is read on request; then the scoresheet and the
help window are read the same way. Every check is on what Orca says, as
its debug log records it."""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_util  # noqa: E402
import pyatspi  # noqa: E402
from atspi_util import WATCHED, by_role, find, find_app  # noqa: E402

PROGRAM = sys.argv[1]
WORK = sys.argv[2]
HERE = os.path.dirname(os.path.abspath(__file__))
LOG = os.path.join(WORK, "orca.log")
# Orca writes each phrase as SPEECH OUTPUT: 'text', then the voice it used;
# a pause in the phrase ends it with a full stop.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{", re.S)


def spoken():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return []
    return [p.strip().removesuffix(".") for p in SPOKEN.findall(text)]


def wait_for(what, find):
    return atspi_util.wait_for(what, find, 20.0,
                               lambda: "; Orca said: %r" % spoken()[-15:])


def hear(phrase, after=0, exact=True):
    """Waits until Orca says the phrase (or, not exact, a phrase holding it)
    after the first `after` phrases; returns how many phrases there are then."""
    def heard():
        said = spoken()
        for i in range(after, len(said)):
            if said[i] == phrase if exact else phrase in said[i]:
                return i + 1
        return None
    return wait_for("Orca to say %r" % phrase, heard)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def press(node):
    atspi_util.press(node, ("press", "click", "toggle"))


def frame(app, title):
    return wait_for("the window " + title, lambda: find(app, pyatspi.ROLE_FRAME, title))


def throw(app, caption, phrase, after):
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, caption))
    return hear(phrase, after)


def play(app):
    # A dart from the keyboard: Space on the focused button.
    at = len(spoken())
    key("space")
    at = hear("turn 1", at)
    # The rest of the turn through the accessibility bus, as a screen
    # reader's own commands would press the buttons.
    at = throw(app, "Triple  20", "turn 61", at)
    at = throw(app, "Triple  20", "turn 121; Player 1 has 180; Player 2 to throw", at)
    at = throw(app, "Triple  20", "turn 60", at)
    at = throw(app, "Triple  20", "turn 120", at)
    at = throw(app, "Triple  20", "turn 180; Player 2 has 121; Player 1 to throw", at)
    # The same total twice running is still said each time.
    at = throw(app, "Miss (Loser!!)", "turn 0", at)
    at = throw(app, "Miss (Loser!!)", "turn 0", at)
    at = throw(app, "Miss (Loser!!)", "turn 0; Player 1 has 180; Player 2 to throw", at)

    # A bust: the message box speaks for itself; once it is answered and the
    # window has its focus back, the new turn is said, after the window and
    # its button are read again, so neither cuts it short.
    at = throw(app, "Triple  20", "turn 60", at)
    at = throw(app, "Triple  20", "turn 120", at)
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, "Triple  20"))
    at = hear("You must get to 0 exactly, You are BUSTED!", at)
    at = hear("OK push button", at)
    key("Return")
    back = hear("Single  1 push button", at)
    at = hear("Player 2 has 121; Player 1 to throw", at)
    assert at > back, "the new turn was said before the window came back: %r" % spoken()[-6:]

    # The whole board on request, with F8 and from the View menu.
    key("F8")
    board = "Player 1 has 180; Player 2 has 121; Player 1 to throw; turn 0; no darts thrown"
    at = hear(board, at)
    key("space")
    at = hear("turn 1", at)
    key("F8")
    at = hear("Player 1 has 180; Player 2 has 121; Player 1 to throw; turn 1; 1 dart thrown", at)
    entry = find(app, pyatspi.ROLE_MENU_ITEM, "Read Scoreboard")
    assert entry is not None, "no View -> Read Scoreboard entry"
    press(entry)
    at = hear("Player 1 has 180; Player 2 has 121; Player 1 to throw; turn 1; 1 dart thrown", at)
    return at


def check_said_once(said):
    """Each dart's phrase is said once: no phrase of the game is repeated
    beyond the times the game gave reason to say it."""
    expected = {
        "turn 1": 2, "turn 61": 1, "turn 121; Player 1 has 180; Player 2 to throw": 1,
        "turn 60": 2, "turn 120": 2, "turn 180; Player 2 has 121; Player 1 to throw": 1,
        "turn 0": 2, "turn 0; Player 1 has 180; Player 2 to throw": 1,
        "Player 2 has 121; Player 1 to throw": 1,
    }
    for phrase, times in expected.items():
        assert said.count(phrase) == times, (phrase, said.count(phrase), said)


def read_scoresheet(app, at):
    key("F9")
    at = hear("Scoresheet - Tolvar frame", at)
    sheet = frame(app, "Scoresheet - Tolvar")
    # Every dart of the game is in a cell's text.
    cells = [n.name for n in by_role(sheet, pyatspi.ROLE_TABLE_CELL)]
    assert any("Triple 20" in c for c in cells), cells
    assert any("Miss" in c for c in cells), cells
    # Moving through the table reads the cells.
    key("Down")
    at = hear("Triple 20", at, exact=False)
    key("ctrl+w")
    return hear("Single  1 push button", at)


def read_help(app, at):
    key("F1")
    at = hear("Tolvar Help frame", at)
    help_window = frame(app, "Tolvar Help")
    titles = [n.name for n in by_role(help_window, pyatspi.ROLE_TABLE_CELL)]
    assert "Playing with a screen reader" in titles, titles
    topic = find(help_window, pyatspi.ROLE_LABEL, "Topic")
    text = topic.queryText()
    words = text.getText(0, text.characterCount)
    # F1 puts the keyboard in the topic, and Orca follows it there, not to
    # the contents beside it; the arrow keys read the topic line by line.
    at = hear("Topic label", at)
    key("Down")
    line = wait_for("a line of the topic", lambda: next(
        (p for p in spoken()[at:] if len(p) > 10 and p.split(".")[0] in words), None))
    assert line, spoken()[at:]
    assert not any(p.startswith("Contents") for p in spoken()[at:]), spoken()[at:]
    key("Escape")
    return hear("Single  1 push button", at)


def main():
    env = dict(os.environ, PYTHONPATH=HERE, PYTHONDONTWRITEBYTECODE="1")
    orca = subprocess.Popen(
        [sys.executable, os.path.join(HERE, "runorca.py"), "--user-prefs",
         os.path.join(WORK, "orca"), "--debug-file", LOG],
        env=env, stdout=open(os.path.join(WORK, "orca.out"), "w"), stderr=subprocess.STDOUT)
    WATCHED.append(orca)
    program = None
    try:
        hear("Screen reader on")
        program = subprocess.Popen([PROGRAM],
                                   env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        WATCHED.append(program)
        app = wait_for("the program on the accessibility bus", find_app)
        hear("Single  1 push button")

        at = play(app)
        at = read_scoresheet(app, at)
        at = read_help(app, at)
        # Orca speaks in the order things happen: once the board read on
        # request has been said, anything said twice before it has been too.
        key("F8")
        hear("Player 1 has 180; Player 2 has 121; Player 1 to throw; turn 1; 1 dart thrown", at)
        check_said_once(spoken())
        print("Orca: darts, a passing turn, a bust and the whole board heard once each; "
              "the scoresheet's cells and the help topic read")
    except BaseException:
        # What Orca itself printed, for a start-up that went wrong.
        with open(os.path.join(WORK, "orca.out"), encoding="utf-8", errors="replace") as out:
            sys.stderr.write(out.read()[-3000:])
        raise
    finally:
        WATCHED.clear()
        for proc in (program, orca):
            if proc is not None:
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()


if __name__ == "__main__":
    main()
