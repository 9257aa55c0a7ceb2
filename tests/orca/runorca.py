# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Starts Debian's Orca as its own launcher does, with two differences.
The launcher refuses to start while any other process of this user is
named orca, anywhere on the machine, and renames itself orca: this one
neither looks nor renames itself, so a test run never stops, or is stopped
by, a screen reader of another session. And the debug log is written line
by line, so a test can read what Orca says while it runs.
usage: runorca.py <orca's own arguments>"""

import builtins
import functools
import importlib.machinery
import importlib.util
import sys

LAUNCHER = "/usr/bin/orca"

loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
spec = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(spec)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
# The launcher opens the debug log with the built-in open.
launcher.open = functools.partial(builtins.open, buffering=1)
sys.argv = [LAUNCHER] + sys.argv[1:]
sys.exit(launcher.main())
