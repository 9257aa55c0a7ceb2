// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketSettings.h"
#include "Dart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a Cricket match.
struct CricketPlayer
{
    QString name;
    QList<qint16> marks; // on each target in the settings' order, 0 to 3
    int points = 0;      // in this leg
    qint16 legs = 0;     // won in this set
    qint16 sets = 0;     // won in this match
    qint16 turns = 0;    // finished in this leg
    // The order in which the players of this leg closed every target, from
    // 1; 0 while one is still open.
    qint16 closedAll = 0;

    qint16 tableMarks() const;
    bool hasClosedAll() const { return closedAll > 0; }

    bool operator==(const CricketPlayer&) const = default;
};

// The whole state of a Cricket match between two darts. Players are
// numbered from 1.
struct CricketState
{
    QList<CricketPlayer> players;
    qint16 CurrentPlayer = 1;
    QList<Dart> turnDarts; // the darts of the turn so far
    qint16 turnMarks = 0;  // the marks of the turn that closed or scored
    int turnPoints = 0;    // the points it made: the thrower's, or in cut-throat those given
    qint16 legThrower = 1; // who threw first in this leg
    qint16 setThrower = 1; // who threw first in this set
    qint16 set = 1;        // the set in play, from 1
    qint16 leg = 1;        // the leg in play within its set, from 1
    qint16 closings = 0;   // players who have closed every target in this leg
    bool over = false;     // the match has been won

    const CricketPlayer& player(qint16 number) const { return players.at(number - 1); }
    CricketPlayer& player(qint16 number) { return players[number - 1]; }
    // The round the thrower is in, from 1.
    qint16 round() const { return static_cast<qint16>(player(CurrentPlayer).turns + 1); }

    // The starting position for these names (one a place, the missing ones
    // "Player").
    static CricketState start(const CricketSettings& settings, const QStringList& names);

    bool operator==(const CricketState&) const = default;
};

// A number is dead once every player has closed it.
bool isDead(const CricketState& state, int target);
// Begins a leg: every table empty, the first throw to this player.
void startCricketLeg(const CricketSettings& settings, CricketState& state, qint16 firstThrower);
// A player as the messages name them, as in X01 (playerName).
QString cricketPlayerName(const CricketState& state, qint16 player);
