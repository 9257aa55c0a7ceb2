// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "Match.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One turn of a game as the scoresheet lists it, read from the journal.
struct SheetTurn
{
    qint16 number = 1;       // the thrower's own turns so far in this leg: 1, 2, ...
    qint16 player = 1;       // the thrower, numbered from 1
    QList<DartRecord> darts; // the turn's darts in order
    qint16 score = 0;        // what the turn scored (so far); a bust scores 0
    qint16 scoreBefore = 0;  // the thrower's remaining score when the turn began
    bool bust = false;
    bool win = false;
    bool finished = false; // three darts, a bust or a win
    bool legWon = false;   // its last dart finished the leg, the match's last leg too
    qint16 set = 1;        // the set and the leg, within its set, it was thrown in
    qint16 leg = 1;
    // Its darts at a double, a checkout's chances (countsAtDouble).
    qint16 dartsAtDouble = 0;

    // The thrower's remaining score once the turn is over; a bust leaves it
    // where it was.
    qint16 remaining() const { return static_cast<qint16>(scoreBefore - score); }
};

// One player's figures for the turns given, a leg's or a whole match's. A
// bust's darts count as thrown and its points as none; a turn still in
// progress counts with its darts so far in the darts and points (the first
// nine's too), but in the best turn and the bands only once it is over, as a
// darts player counts them: a bust as a turn of 0. Each turn falls in one
// band at most.
struct PlayerStatistics
{
    int darts = 0;
    int points = 0;
    int bestTurn = 0;
    int turns100to139 = 0;
    int turns140to179 = 0;
    int turns180 = 0; // the most three darts can score
    // The darts and points of the first three turns of each leg.
    int first9Darts = 0;
    int first9Points = 0;
    int dartsAtDouble = 0;
    int legsWon = 0;
    int highestCheckout = 0; // the score left when a leg-winning turn began; 0 for none
    int bestLeg = 0;         // the fewest darts of a leg won; 0 for none

    // Points per three darts; 0 before the first dart.
    double average() const { return darts == 0 ? 0.0 : points * 3.0 / darts; }
    double first9Average() const
    {
        return first9Darts == 0 ? 0.0 : first9Points * 3.0 / first9Darts;
    }
    // Legs won per hundred darts at a double; 0 before the first such dart.
    double checkoutPercentage() const
    {
        return dartsAtDouble == 0 ? 0.0 : legsWon * 100.0 / dartsAtDouble;
    }

    bool operator==(const PlayerStatistics&) const = default;
};

// The turns of a game in the order they were thrown.
QList<SheetTurn> sheetTurns(const GameRecord& game);

// Whether one dart the finish rule allows can score exactly score: under
// straight out 1-20, the doubles, the trebles, 25 and 50.
bool finishableInOneDart(int score, FinishRule rule);

// Whether a dart thrown with this much left was a dart at a double: left
// is a one-dart finish under the rule, and the dart is not a single that
// leaves another one (a set-up, as S18 from 50 to leave D16).
bool countsAtDouble(int left, const DartRecord& dart, FinishRule rule);

// The turns of one leg, in order.
QList<SheetTurn> legTurns(const QList<SheetTurn>& turns, qint16 set, qint16 leg);

// Whether the turn was entered as a visit's total, without its darts.
bool isVisit(const SheetTurn& turn);
// The turn's darts in short: "T20 S20 S5", "D25", "Miss"; "Visit" for a
// visit, which has no darts to show.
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
