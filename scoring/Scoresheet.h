// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One turn of a game as the scoresheet lists it, read from the journal.
struct SheetTurn
{
    qint16 number = 1;       // the thrower's own turns so far in this game: 1, 2, ...
    qint16 player = 1;       // the thrower, numbered from 1
    QList<DartRecord> darts; // the turn's darts in order
    qint16 score = 0;        // what the turn scored (so far); a bust scores 0
    qint16 scoreBefore = 0;  // the thrower's remaining score when the turn began
    bool bust = false;
    bool win = false;
    bool finished = false; // three darts, a bust or a win

    // The thrower's remaining score once the turn is over; a bust leaves it
    // where it was.
    qint16 remaining() const { return static_cast<qint16>(scoreBefore - score); }
};

// One player's figures for one game. A bust's darts count as thrown and its
// points as none; a turn still in progress counts with its darts so far in
// the darts and points, but in the best turn and the bands only once it is
// over, as a darts player counts them: a bust as a turn of 0. Each turn
// falls in one band at most.
struct PlayerStatistics
{
    int darts = 0;
    int points = 0;
    int bestTurn = 0;
    int turns100to139 = 0;
    int turns140to179 = 0;
    int turns180 = 0; // the most three darts can score

    // Points per three darts; 0 before the first dart.
    double average() const { return darts == 0 ? 0.0 : points * 3.0 / darts; }

    bool operator==(const PlayerStatistics&) const = default;
};

// The turns of a game in the order they were thrown.
QList<SheetTurn> sheetTurns(const GameRecord& game);

// The turn's darts in short: "T20 S20 S5", "D25", "Miss".
QString dartCodes(const SheetTurn& turn);
// The same as a screen reader should say it: "Triple 20, Single 20, Single 5".
QString dartNames(const SheetTurn& turn);

PlayerStatistics playerStatistics(const QList<SheetTurn>& turns, qint16 player);
inline PlayerStatistics playerStatistics(const GameRecord& game, qint16 player)
{
    return playerStatistics(sheetTurns(game), player);
}

// The player whose dart won the game, or 0 while nobody has.
qint16 gameWinner(const GameRecord& game);

// The players' names as the sheet shows them: players of the same name are
// told apart by their numbers, "Sam (1)" and "Sam (2)".
QStringList sheetNames(const QStringList& names);
