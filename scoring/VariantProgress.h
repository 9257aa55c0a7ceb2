// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

// What every variant's game has, whatever it counts: the players, their
// legs and sets, who throws, how far the turn is, and whether it is over.
// Players are numbered from 1.
struct VariantProgress
{
    QStringList names;
    QList<qint16> legs; // won in the set in play, a player each
    QList<qint16> sets; // won in the match
    qint16 thrower = 1;
    qint16 dartsInTurn = 0; // thrown in the turn so far
    qint16 set = 1;         // the set in play, from 1
    qint16 leg = 1;         // the leg in play within its set, from 1
    bool over = false;
    bool manyLegs = false; // a match of more than one leg, whose legs won are shown
    bool withSets = false; // and of more than one set

    // A player as the messages name them (playerName).
    QString nameOf(qint16 player) const;

    bool operator==(const VariantProgress&) const = default;
};
