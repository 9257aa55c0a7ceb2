// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "MatchSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a match.
struct MatchPlayer
{
    QString name;
    qint16 remaining = 0; // what is left in this leg
    qint16 legs = 0;      // legs won in this set
    qint16 sets = 0;      // sets won in this match
    qint16 turns = 0;     // turns finished in this leg, busts included

    bool operator==(const MatchPlayer&) const = default;
};

// The whole state of a match between two events: every number the board
// shows lives here, and nowhere else. Players are numbered from 1.
struct Match
{
    QList<MatchPlayer> players;
    qint16 CurrentPlayer = 1;
    QList<Dart> turnDarts; // the darts of the turn so far
    qint16 TurnScore = 0;  // what they count for
    qint16 legThrower = 1; // who threw first in this leg
    qint16 setThrower = 1; // who threw first in this set
    qint16 set = 1;        // the set in play, from 1
    qint16 leg = 1;        // the leg in play within its set, from 1
    bool over = false;     // the match has been won

    qint16 DartCount() const { return static_cast<qint16>(turnDarts.size()); }
    const MatchPlayer& player(qint16 number) const { return players.at(number - 1); }
    MatchPlayer& player(qint16 number) { return players[number - 1]; }
    const MatchPlayer& thrower() const { return player(CurrentPlayer); }

    // The starting position for these names (one a place, the missing ones
    // "Player").
    static Match start(const MatchSettings& settings, const QStringList& names);

    bool operator==(const Match&) const = default;
};

// Why a turn busts.
enum class BustReason
{
    None,
    TooMany,          // below zero
    OneLeft,          // 1 left, which no double or treble finishes
    NotDouble,        // zero reached, but not on a double
    NotDoubleOrTreble // zero reached under master out, on a single
};

// What one dart did. The rules are this one step: they ask nothing and
// show nothing, so whoever applies it decides what the players see.
struct DartOutcome
{
    Dart dart;
    qint16 points = 0; // what the dart counted for in the turn
    qint16 thrower = 1;
    qint16 dartInTurn = 1;  // 1 to 3
    qint16 scoreBefore = 0; // the thrower's remaining score when the turn began
    qint16 turnScore = 0;   // the turn's running total with this dart, a busting one included
    bool bust = false;      // the turn counts for nothing and is over
    BustReason bustReason = BustReason::None;
    bool legWon = false;
    bool setWon = false;
    bool matchWon = false;
    bool turnOver = false; // the next dart is another player's, or a new leg's
    Match after;           // the match once the dart is applied
};

DartOutcome throwDart(const MatchSettings& settings, const Match& match, const Dart& dart);

// Every dart a board has, a miss aside: the highest numbers first and, of
// each number, the treble first.
const QList<Dart>& everyDart();
// Whether the rule lets this dart reach zero.
bool finishesUnder(FinishRule rule, const Dart& dart);
// Below this a score that is not yet zero cannot be finished: it busts.
qint16 lowestFinish(FinishRule rule);
// Why a turn that leaves this much after its last dart busts; None when it
// does not.
BustReason bustReason(FinishRule rule, int left, const Dart& last);

// Whether some darts can win a leg at all: not so for a start score of 3
// that must open with a double and finish on one.
bool canBeFinished(const MatchSettings& settings);

// A match of more than one leg, whose legs (and sets) won are shown and told.
bool hasManyLegs(const MatchSettings& settings);

// The program's own game of 301: two players, straight in and out, one leg,
// whoever throws first. Its messages are the program's first ones.
bool isDefaultGame(const MatchSettings& settings);

// The name of a place before its player is named: "Player".
QString newPlayerName();

// A player as the messages name them: "Player N" for a name of blanks only,
// which would read as nothing, and the name with the number when another
// player has the same one (both are "Player" at first).
QString playerName(const Match& match, qint16 player);
// The same for a place of these names, numbered from 1.
QString playerName(const QStringList& names, qint16 player);
