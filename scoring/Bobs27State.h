// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Bobs27Settings.h"
#include "Dart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One player's place in a game of Bob's 27.
struct Bobs27Player
{
    QString name;
    int score = Bobs27Settings::StartScore;
    // The double aimed at, from 1 (D1) to 21 (the Double Bull); the one
    // the player went out on, once out; 22 once the bull round is over.
    qint16 round = 1;
    bool out = false;

    bool finished() const { return round > Bobs27Settings::Rounds; }
    bool playing() const { return !out && !finished(); }

    bool operator==(const Bobs27Player&) const = default;
};

// The whole game between two darts. Players are numbered from 1.
struct Bobs27State
{
    QList<Bobs27Player> players;
    qint16 CurrentPlayer = 1;
    qint16 firstThrower = 1;
    QList<Dart> turnDarts;
    qint16 turnHits = 0;
    int turnPoints = 0; // added by the turn's hits so far
    bool over = false;
    qint16 winner = 0;

    const Bobs27Player& player(qint16 number) const { return players.at(number - 1); }
    Bobs27Player& player(qint16 number) { return players[number - 1]; }
    QStringList names() const;

    static Bobs27State start(const Bobs27Settings& settings, const QStringList& names);

    bool operator==(const Bobs27State&) const = default;
};
