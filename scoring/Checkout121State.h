// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Checkout121Settings.h"
#include "Dart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a game of Checkout 121: each on a target of their
// own.
struct Checkout121Player
{
    QString name;
    qint16 target = Checkout121Settings::FirstTarget; // the one in play
    qint16 left = Checkout121Settings::FirstTarget;   // of it, when the turn began
    qint16 turnsOnTarget = 0;                         // finished on it, 0 to 2
    qint16 dartsOnTarget = 0;                         // thrown at it
    qint16 played = 0;                                // targets done, finished or not
    qint16 finished = 0;
    qint16 highest = 0; // the highest target finished; 0 for none
    int dartsInFinishes = 0;

    bool done(const Checkout121Settings& settings) const { return played >= settings.targets; }

    bool operator==(const Checkout121Player&) const = default;
};

// The whole state of a game of Checkout 121 between two darts. Players are
// numbered from 1.
struct Checkout121State
{
    QList<Checkout121Player> players;
    qint16 CurrentPlayer = 1;
    qint16 firstThrower = 1;
    QList<Dart> turnDarts; // the darts of the turn so far
    qint16 turnPoints = 0; // what they count for
    bool over = false;     // every player has played every target
    qint16 winner = 0;     // once over

    const Checkout121Player& player(qint16 number) const { return players.at(number - 1); }
    Checkout121Player& player(qint16 number) { return players[number - 1]; }
    QStringList names() const;

    // The starting position for these names (one a place, the missing ones
    // "Player").
    static Checkout121State start(const Checkout121Settings& settings, const QStringList& names);

    bool operator==(const Checkout121State&) const = default;
};
