// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "KillerSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a game of Killer.
struct KillerPlayer
{
    QString name;
    qint16 number = 0; // 1 to 20; 0 until the player has taken one
    qint16 lives = 0;
    bool killer = false; // has hit their own double

    bool out() const { return lives == 0; }

    bool operator==(const KillerPlayer&) const = default;
};

// The whole state of a game of Killer between two darts. Players are
// numbered from 1. Until every player has a number, each throws one dart
// a turn for it.
struct KillerState
{
    QList<KillerPlayer> players;
    qint16 CurrentPlayer = 1;
    qint16 firstThrower = 1;
    QList<Dart> turnDarts;   // the darts of the turn so far
    qint16 turnLives = 0;    // the lives they took
    bool turnKiller = false; // the thrower became a killer in it
    bool over = false;       // one player has lives left
    qint16 winner = 0;       // then

    const KillerPlayer& player(qint16 number) const { return players.at(number - 1); }
    KillerPlayer& player(qint16 number) { return players[number - 1]; }
    QStringList names() const;
    // The players are still taking their numbers.
    bool choosing() const;
    // The player whose number this is; 0 for nobody's.
    qint16 owner(qint16 number) const;

    // The starting position for these names (one a place, the missing ones
    // "Player").
    static KillerState start(const KillerSettings& settings, const QStringList& names);

    bool operator==(const KillerState&) const = default;
};
