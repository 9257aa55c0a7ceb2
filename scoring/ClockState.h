// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ClockSettings.h"
#include "Dart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a game of Around the Clock.
struct ClockPlayer
{
    QString name;
    // The place of the target to hit next, from 0 (the 1) to 20 (the
    // bull); 21 once the bull is hit.
    qint16 target = 0;
    qint16 turns = 0; // finished

    bool operator==(const ClockPlayer&) const = default;
};

// The whole game between two darts. Players are numbered from 1.
struct ClockState
{
    QList<ClockPlayer> players;
    qint16 CurrentPlayer = 1;
    qint16 firstThrower = 1;
    QList<Dart> turnDarts;
    qint16 turnHits = 0;
    bool over = false;
    qint16 winner = 0;

    const ClockPlayer& player(qint16 number) const { return players.at(number - 1); }
    ClockPlayer& player(qint16 number) { return players[number - 1]; }
    qint16 round() const { return static_cast<qint16>(player(CurrentPlayer).turns + 1); }
    QStringList names() const;

    static ClockState start(const ClockSettings& settings, const QStringList& names);

    bool operator==(const ClockState&) const = default;
};
