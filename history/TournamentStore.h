// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Tournament.h"

#include <QString>

#include <functional>
#include <optional>

class HistoryDatabase;

// Tournaments kept in the history, where every board of a club sees the
// same one. Each change is one transaction: taking a fixture claims one row
// that no other board can have claimed meanwhile (on a server the row is
// locked, and rows another board has locked are passed over; SQLite takes
// the file's write lock for the transaction), and a result or a withdrawal
// locks the tournament while the knockout moves on, so two boards entering
// results at once both count. A failure leaves the database as it was and
// is told in the database's problem(), naming the file or the server.
class TournamentStore
{
public:
    explicit TournamentStore(HistoryDatabase& db) : db_(db) {}

    // Saves a tournament as drawn; its id, or empty on failure.
    QString create(const Tournament& tournament);
    std::optional<Tournament> load(const QString& id);

    // The id of the first fixture to play now held by this board, 0 when
    // every one is taken or done, -1 on failure.
    int claimNext(const QString& id, const QString& board);
    // Gives a fixture in play back, to be taken again: only this board's,
    // or, with no board named, whichever board has it (the organiser
    // freeing the fixture of a board that died). False if it was not in
    // play so, or on failure.
    bool giveBack(const QString& id, int fixture, const QString& board = QString());
    // Enters a result and moves the tournament on (see recordResult);
    // false, with the database as it was, when the result is refused or the
    // database fails (problem() then says so).
    bool saveResult(const QString& id, int fixture, int homeLegs, int awayLegs);
    bool withdraw(const QString& id, int player);

private:
    bool lockTournament(const QString& id);
    std::optional<Tournament> read(const QString& id);
    // Writes back every fixture and the withdrawn players that differ.
    bool writeChanges(const QString& id, const Tournament& before, const Tournament& after);
    bool change(const QString& id, const std::function<bool(Tournament&)>& apply);

    HistoryDatabase& db_;
};
