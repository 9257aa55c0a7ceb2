// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "HalveItSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a game of Halve-It.
struct HalveItPlayer
{
    QString name;
    int score = 0;
    qint16 turns = 0; // finished: the round in play is the next one

    bool operator==(const HalveItPlayer&) const = default;
};

// The whole state of a game of Halve-It between two darts. Players are
// numbered from 1.
struct HalveItState
{
    QList<HalveItPlayer> players;
    qint16 CurrentPlayer = 1;
    qint16 firstThrower = 1;
    QList<Dart> turnDarts; // the darts of the turn so far
    int turnPoints = 0;    // what they scored on the round's target
    int scoreBefore = 0;   // the thrower's score when the turn began
    bool over = false;     // every round has been thrown
    qint16 winner = 0;     // once over

    const HalveItPlayer& player(qint16 number) const { return players.at(number - 1); }
    HalveItPlayer& player(qint16 number) { return players[number - 1]; }
    QStringList names() const;
    // The round the thrower is in, from 1; its target.
    qint16 round() const { return static_cast<qint16>(player(CurrentPlayer).turns + 1); }
    const HalveItTarget& target() const;

    // The starting position for these names (one a place, the missing ones
    // "Player").
    static HalveItState start(const HalveItSettings& settings, const QStringList& names);

    bool operator==(const HalveItState&) const = default;
};
