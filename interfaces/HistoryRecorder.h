// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QList>
#include <QString>

// The history as the program hands it the game: the database behind it
// lives in the history's plugin, loaded once the window first shows.
class HistoryRecorder
{
public:
    virtual ~HistoryRecorder() = default;

    // Opens the history on this computer, or on the PostgreSQL server named
    // (a libpq service or connection string); false with problem() saying
    // why, naming the file or the server.
    virtual bool open(const QString& server) = 0;
    virtual QString problem() const = 0;
    // What the player should know though it opened: a damaged file moved aside.
    virtual QString notice() const = 0;

    // The match this computer left in play, with what Redo would put back;
    // false when there is none.
    virtual bool unfinishedMatch(GameRecord& game, QList<RedoStep>& redo) = 0;
    // That match is now the journal's first game, or it is left for good,
    // marked unfinished.
    virtual void resumed() = 0;
    virtual bool declined() = 0;

    // Brings the history to the journal and what Redo would put back, one
    // transaction; false with problem() set, and what was not written goes
    // with the next call.
    virtual bool record(const DartJournal& journal, const QList<RedoStep>& redo) = 0;
};
