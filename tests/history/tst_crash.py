# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Kills the real program with SIGKILL at random moments of a match and
starts it again: after Yes to the question, the board is what it showed
before the kill (or with the dart in flight as well), Undo takes it back
through every earlier board dart by dart, and after another kill Redo puts
every dart back. The darts are pressed as a screen reader presses them,
and the board is read the same way. Two programs on one data folder keep
to their own matches: the second neither offers the first's live match
nor marks it, and once the first is killed a third start offers it. Killed
right after a New Game, before the new game's first dart, the run is
offered, and Undo goes back across the New Game into the game before."""

import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pyatspi  # noqa: E402
from atspi_util import (  # noqa: E402
    DIALOG_ROLES, WATCHED, button, find_app, label_texts, press, wait_for, walk)

PROGRAM = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 10
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 20261220
# "postgresql": the history on a private server the test starts, a
# database of its own for each run, chosen in the Preferences.
ENGINE = os.environ.get("TOLVAR_CRASH_ENGINE", "sqlite")

# Two players' darts that never bust nor finish 301, so no message stops
# the match: six turns of singles, small doubles and trebles and misses.
DARTS = 18


def caption(code):
    if code == "M":
        return "Miss (Loser!!)"
    kind = {"S": "Single", "D": "Double", "T": "Triple"}[code[0]]
    # The sign position before the number: "Single  5", "Triple  20".
    return "%s  %d" % (kind, int(code[1:]))


def random_darts(rng):
    pool = (["S%d" % n for n in range(1, 21)] + ["D%d" % n for n in range(1, 11)]
            + ["T%d" % n for n in range(1, 6)] + ["M"])
    return [rng.choice(pool) for _ in range(DARTS)]


class Server:
    """A PostgreSQL server of the test's own on a Unix socket in a temporary
    folder; run as Debian's postgres user when the test runs as root, as
    PostgreSQL refuses root."""

    def __init__(self, work):
        bins = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"))
        if not bins:
            raise AssertionError("no PostgreSQL server installed (Debian's postgresql)")
        self.bin = os.path.dirname(bins[-1])
        self.folder = os.path.join(work, "pg")
        os.mkdir(self.folder)
        self.run_as = []
        if os.geteuid() == 0:
            os.chmod(work, 0o755)
            shutil.chown(self.folder, "postgres")
            self.run_as = ["runuser", "-u", "postgres", "--"]
        self.user = subprocess.run(self.run_as + ["id", "-un"], check=True,
                                   capture_output=True, text=True).stdout.strip()
        self.tool("initdb", "-D", self.data(), "-U", self.user, "--auth=trust", "--no-sync")
        self.tool("pg_ctl", "-D", self.data(), "-w", "-l", os.path.join(self.folder, "log"),
                  "-o", "-k %s -c listen_addresses=" % self.folder, "start")

    def data(self):
        return os.path.join(self.folder, "data")

    def tool(self, name, *args):
        subprocess.run(self.run_as + [os.path.join(self.bin, name)] + list(args), check=True,
                       stdout=subprocess.DEVNULL)

    def database(self, name):
        """A fresh database, and how libpq reaches it."""
        self.tool("createdb", "-h", self.folder, "-U", self.user, name)
        return "host=%s dbname=%s user=%s" % (self.folder, name, self.user)

    def stop(self):
        self.tool("pg_ctl", "-D", self.data(), "-w", "-m", "immediate", "stop")


def choose_server(config, connection):
    """The Preferences' choice of the server, as the dialog saves it."""
    os.makedirs(os.path.join(config, "tolvar"), exist_ok=True)
    with open(os.path.join(config, "tolvar", "tolvar.conf"), "w") as conf:
        conf.write("[history]\ndatabase=server\nserver=%s\n" % connection)


class Program:
    """One run of the real program on a data folder of its own."""

    def __init__(self, data):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_DATA_HOME=data,
                   XDG_CONFIG_HOME=data + "-config")
        self.proc = subprocess.Popen([PROGRAM], env=env)
        WATCHED.append(self.proc)
        self.app = wait_for("the program on the accessibility bus", self.find)
        wait_for("the dart buttons", lambda: button(self.app, "Triple  20"))

    def find(self):
        return next((app for app in pyatspi_apps() if app.name == "tolvar"
                     and app.get_process_id() == self.proc.pid), None)

    def board(self):
        return tuple(label_texts(self.main_window()))

    def main_window(self):
        return next(n for n in walk(self.app)
                    if n.getRole() == pyatspi.ROLE_FRAME and n.name == "Tolvar")

    def dialog(self):
        return next((n for n in walk(self.app) if n.getRole() in DIALOG_ROLES), None)

    def wait_board(self, what, want):
        return wait_for(what, lambda: self.board() == want,
                        context=lambda: ": the board shows %s, not %s" % (self.board(), want))

    def dart(self, code):
        press(button(self.main_window(), caption(code)))

    def keys(self, keys):
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                        str(self.proc.pid), "--name", "^Tolvar$", "windowfocus", "--sync",
                        "key", "--clearmodifiers", keys],
                       check=True, stdout=subprocess.DEVNULL, timeout=20)

    def resume(self):
        question = wait_for("the question to resume", self.dialog)
        texts = label_texts(question)
        assert any(t.startswith("Resume the unfinished match?") for t in texts), texts
        press(button(question, "Yes"))
        wait_for("the question to close", lambda: self.dialog() is None)

    def new_game(self):
        """File -> New Game from the keyboard, confirmed. Pressed over the
        accessibility bus, the entry would not answer until its question
        closed."""
        self.keys("alt+f")
        wait_for("the File menu", lambda: any(
            n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "New Game"
            and n.getState().contains(pyatspi.STATE_SHOWING) for n in walk(self.app)))
        # To the open menu, which has the keyboard.
        subprocess.run(["xdotool", "key", "n"], check=True, timeout=20)
        question = wait_for("the question to quit the game", self.dialog)
        press(button(question, "Yes"))
        wait_for("the question to close", lambda: self.dialog() is None)

    def kill(self):
        WATCHED.remove(self.proc)
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()


def match_states(data, server, connection):
    """Each match's state and its number of darts, the oldest first."""
    sql = ("SELECT m.state, (SELECT COUNT(*) FROM darts d WHERE d.match_id = m.id)"
           " FROM matches m ORDER BY m.started_at")
    if server is None:
        import sqlite3
        db = sqlite3.connect(os.path.join(data, "tolvar", "tolvar.sqlite"))
        try:
            return [tuple(row) for row in db.execute(sql)]
        finally:
            db.close()
    out = subprocess.run(server.run_as + [os.path.join(server.bin, "psql"), "-At", "-F", " ",
                                          "-c", sql, connection],
                         check=True, capture_output=True, text=True).stdout
    return [(state, int(count)) for state, count in (line.split() for line in out.splitlines())]


def two_programs(fresh, server, darts, boards):
    """The first program's live match is left alone by a second one on the
    same data folder, and offered to a third once the first is killed."""
    data, connection = fresh("two")
    first = Program(data)
    for i in range(3):
        first.dart(darts[i])
        first.wait_board("first program's dart %d shown" % (i + 1), boards[i + 1])
    second = Program(data)
    # The second's own dart saved beside the first's match, which keeps its
    # three darts in play: nothing was asked (the question would have held
    # the dart back) and nothing marked.
    second.dart(darts[0])
    second.wait_board("second program's dart shown", boards[1])
    wait_for("the second's match saved", lambda: match_states(data, server, connection)
             == [("playing", 3), ("playing", 1)],
             context=lambda: ": %s" % match_states(data, server, connection))
    assert second.dialog() is None, label_texts(second.dialog())
    first.kill()
    third = Program(data)
    third.resume()
    third.wait_board("the first's match resumed", boards[3])
    third.kill()
    second.kill()
    print("two programs: the live match left alone, offered once its program was killed")


def new_game_kill(fresh, server, darts, boards):
    """Killed right after a New Game, before the new game's first dart: the
    next start offers the run on the new game's board, and Undo goes back
    across the New Game through every board of the game before it; killed
    again with all of it undone, Redo puts each dart and the New Game back."""
    data, connection = fresh("newgame")
    played = 4
    program = Program(data)
    for i in range(played):
        program.dart(darts[i])
        program.wait_board("dart %d shown" % (i + 1), boards[i + 1])
    program.new_game()
    program.wait_board("the new game", boards[0])
    wait_for("the game left by New Game saved", lambda: match_states(data, server, connection)
             == [("abandoned", played)],
             context=lambda: ": %s" % match_states(data, server, connection))
    program.kill()

    program = Program(data)
    program.resume()
    program.wait_board("the new game taken up", boards[0])
    for back in range(played, -1, -1):
        program.keys("ctrl+z")
        program.wait_board("Undo to dart %d" % back, boards[back])
    program.kill()

    program = Program(data)
    program.resume()
    assert program.board() == boards[0], program.board()
    for forward in range(1, played + 1):
        program.keys("ctrl+y")
        program.wait_board("Redo of dart %d" % forward, boards[forward])
    program.keys("ctrl+y")
    program.wait_board("Redo of the New Game", boards[0])
    program.kill()
    print("New Game then a kill: the run taken up, undone across the New Game and redone")


def pyatspi_apps():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None:
            yield app


def main():
    rng = random.Random(SEED)
    darts = random_darts(rng)
    work = tempfile.mkdtemp()
    server = None
    try:
        if ENGINE == "postgresql":
            server = Server(work)

        def fresh_with(name):
            data = os.path.join(work, name)
            connection = None
            if server:
                connection = server.database(name)
                choose_server(data + "-config", connection)
            return data, connection

        def fresh(name):
            return fresh_with(name)[0]

        # What the board shows after each dart, from a run that is not killed.
        reference = Program(fresh("reference"))
        boards = [reference.board()]
        for i, code in enumerate(darts):
            reference.dart(code)
            boards.append(wait_for("dart %d shown" % (i + 1), lambda: (
                reference.board() if reference.board() != boards[-1] else None)))
        reference.kill()
        # On a server, nothing is kept on this computer.
        local = os.path.join(work, "reference", "tolvar", "tolvar.sqlite")
        assert os.path.exists(local) == (server is None), local
        assert len(set(boards)) == len(boards), "each dart must change the board"
        two_programs(fresh_with, server, darts, boards)
        new_game_kill(fresh_with, server, darts, boards)

        for run in range(RUNS):
            data = fresh("run%d" % run)
            shown = rng.randint(1, len(darts) - 1)
            moment = rng.uniform(0.0, 0.05)
            program = Program(data)
            for i in range(shown):
                program.dart(darts[i])
                program.wait_board("dart %d shown" % (i + 1), boards[i + 1])
            # One more dart, and the kill at a random moment after it.
            program.dart(darts[shown])
            time.sleep(moment)
            program.kill()

            program = Program(data)
            program.resume()
            now = program.board()
            assert now in (boards[shown], boards[shown + 1]), (run, shown, now)
            kept = shown if now == boards[shown] else shown + 1
            # Undo goes back through every board before, dart for dart.
            for back in range(kept, 0, -1):
                program.keys("ctrl+z")
                program.wait_board("Undo to dart %d" % (back - 1), boards[back - 1])
            program.kill()

            # Killed with every dart undone: Redo still puts each one back.
            program = Program(data)
            program.resume()
            assert program.board() == boards[0], (run, program.board())
            for forward in range(1, kept + 1):
                program.keys("ctrl+y")
                program.wait_board("Redo of dart %d" % forward, boards[forward])
            program.kill()
            print("run %d: %d darts shown, %d kept through the kill, undone and redone"
                  % (run, shown, kept))
        print("SIGKILL: %d runs on %s, every dart shown before the kill resumed"
              % (RUNS, ENGINE))
    finally:
        for proc in WATCHED:
            proc.kill()
            proc.wait()
        WATCHED.clear()
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
