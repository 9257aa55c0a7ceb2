// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CountUpSettings.h"
#include "Dart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a game of Count-Up.
struct CountUpPlayer
{
    QString name;
    int points = 0;
    qint16 turns = 0; // finished

    bool operator==(const CountUpPlayer&) const = default;
};

// The whole game between two darts. Players are numbered from 1.
struct CountUpState
{
    QList<CountUpPlayer> players;
    qint16 CurrentPlayer = 1;
    qint16 firstThrower = 1;
    QList<Dart> turnDarts;
    int turnPoints = 0;
    bool over = false;
    QList<qint16> sharing; // once over: the winner, and any on the same points

    const CountUpPlayer& player(qint16 number) const { return players.at(number - 1); }
    CountUpPlayer& player(qint16 number) { return players[number - 1]; }
    qint16 round() const { return static_cast<qint16>(player(CurrentPlayer).turns + 1); }
    QStringList names() const;

    static CountUpState start(const CountUpSettings& settings, const QStringList& names);

    bool operator==(const CountUpState&) const = default;
};
