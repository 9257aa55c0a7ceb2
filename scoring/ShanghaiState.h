// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "ShanghaiSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a game of Shanghai.
struct ShanghaiPlayer
{
    QString name;
    int points = 0;
    qint16 turns = 0; // finished

    bool operator==(const ShanghaiPlayer&) const = default;
};

// The whole game between two darts. Players are numbered from 1.
struct ShanghaiState
{
    QList<ShanghaiPlayer> players;
    qint16 CurrentPlayer = 1;
    qint16 firstThrower = 1;
    QList<Dart> turnDarts;
    int turnPoints = 0;
    bool over = false;
    bool shanghai = false; // the game was won by a Shanghai
    QList<qint16> sharing; // once over: the winner, and any on the same points

    const ShanghaiPlayer& player(qint16 number) const { return players.at(number - 1); }
    ShanghaiPlayer& player(qint16 number) { return players[number - 1]; }
    // The round in play, which is also the number that scores.
    qint16 round() const { return static_cast<qint16>(player(CurrentPlayer).turns + 1); }
    QStringList names() const;

    static ShanghaiState start(const ShanghaiSettings& settings, const QStringList& names);

    bool operator==(const ShanghaiState&) const = default;
};
