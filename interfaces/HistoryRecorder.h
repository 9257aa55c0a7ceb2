// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QList>
#include <QString>

// The history as the program hands it the game: the database behind it
// lives in the history's plugin, loaded once the window first shows. The
// program calls it from one thread of its own, never the window's.
class HistoryRecorder
{
public:
    virtual ~HistoryRecorder() = default;

    // Opens the history on this computer, or on the PostgreSQL server named
    // (a libpq service or connection string); false with problem() saying
    // why, naming the file or the server.
    virtual bool open(const QString& server) = 0;
    // Our sentence, then the engine's reason (if any) on a line of its own.
    virtual QString problem() const = 0;
    // Whether the last failure stays until someone changes something (a
    // newer Tolvar's history, tables not ours, no driver): trying again at
    // the next dart cannot help.
    virtual bool problemLasts() const = 0;
    // What the player should know though all went on, once: a damaged file
    // moved aside, the file found removed or emptied. Cleared as it is taken.
    virtual QString takeNotice() = 0;

    // The run this computer left in play, every game Undo could reach, the
    // oldest first, with what Redo would put back; false when there is none.
    virtual bool unfinishedMatch(DartJournal& run, QList<RedoStep>& redo) = 0;
    // That run is now the journal's first games, or it is left for good, its
    // latest match marked unfinished.
    virtual void resumed() = 0;
    virtual bool declined() = 0;

    // Brings the history to the journal and what Redo would put back, one
    // transaction; false with problem() set, and what was not written goes
    // with the next call.
    virtual bool record(const DartJournal& journal, const QList<RedoStep>& redo) = 0;
};
