// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "HistoryRecords.h"

#include <QList>
#include <QString>

class HistoryDatabase;
class MatchLocks;

// Keeps the history equal to the game's journal: told the journal and what
// Redo would put back after each change, it writes what changed since the
// last time, in one transaction, so a reader never sees half of a dart, an
// Undo or the end of a match. A game of the journal is stored once it has a
// dart, or something to put back.
//
// What could not be written (a full disk, a server gone) is written with
// the next change that succeeds: nothing entered is dropped. After every
// connection made again, and after the file was found gone or emptied, it
// reads back what the history really holds of each game before writing, and
// writes a game the history no longer holds whole, under its own id.
class HistoryWriter
{
public:
    // host names the computer the matches are played on; locks, when given,
    // holds each match written for this process.
    HistoryWriter(HistoryDatabase& db, const QString& host, MatchLocks* locks = nullptr);

    bool record(const DartJournal& journal, const QList<RedoStep>& redo);

    // Forgets what it wrote: the next record() starts a history afresh.
    void reset();
    // The journal's first games are this run, taken up again from the
    // history, oldest first; the games to come are written to the same run.
    void adopt(const QList<StoredMatch>& run);
    // The run of this match, its latest, is left for good: the match is
    // marked unfinished when in play, with its figures, and never offered again.
    bool markUnfinished(const StoredMatch& match);
    // Writes a match kept elsewhere whole, under its own id, in one
    // transaction, in place of what the history holds under that id; one
    // held as it is is left alone, so a match is never sent twice.
    bool copyIn(const StoredMatch& match);
    // Deletes a match, in one transaction.
    bool remove(const QString& id);
    // Each game of the journal this writer has not stored yet takes the id
    // (and start) another writer stored it under, to be written whole here
    // under the same id: a match kept in two places is one match.
    void takeIds(const HistoryWriter& other);

    // The id each game of the journal is stored under; empty for one not yet stored.
    QString matchId(qsizetype game) const;
    // Every id it has stored a game under.
    QStringList matchIds() const;
    // Why the last write failed, as the database says it.
    QString problem() const;
    // Whether the last record() wrote everything.
    bool isUpToDate() const { return upToDate_; }

private:
    struct Stored
    {
        QString id; // empty while the game is not stored
        QString startedAt;
        QString run; // a match copied in keeps its own; empty for this writer's
        GameRecord record;
        QList<RedoStep> redo;
        bool held = true; // false when the history was found without it
    };

    bool connect();
    bool reread();
    // The games the history does not hold as the journal has them, oldest
    // first, and in equal those it holds as they are but in lists of darts
    // not the journal's; the search costs what changed, not what the run
    // holds.
    QList<qsizetype> changes(const DartJournal& journal, const QList<RedoStep>& redo,
                             QList<qsizetype>& equal) const;
    bool writeChanges(const DartJournal& journal, const QList<RedoStep>& redo);

    bool write(Stored& stored, const GameRecord* game, const QList<RedoStep>& redo);
    bool insertMatch(const Stored& stored, const GameRecord& game);
    bool updateMatch(const QString& id, const GameRecord& game);
    bool writeNames(const QString& id, const QStringList& names);
    bool writeDarts(const QString& id, const QList<DartRecord>& darts, qsizetype from);
    bool writeRedo(const QString& id, const QList<RedoStep>& redo);
    bool writeFigures(const QString& id, const GameRecord& game);
    bool deleteFigures(const QString& id);
    bool deleteMatch(const QString& id);
    bool run(const QString& statement, const QVariantList& values);
    QString now();

    HistoryDatabase& db_;
    QString host_;
    MatchLocks* locks_;
    QList<Stored> stored_; // one a game of the journal
    QString runId_;        // the run every match written belongs to
    QString lastTime_;
    bool upToDate_ = true;
    // Connected again since the last write: what the history holds is not
    // yet read back.
    bool unsure_ = false;
    // Games given ids by takeIds() since the last write: the next record()
    // compares every game with the journal.
    bool compareAll_ = false;
};
