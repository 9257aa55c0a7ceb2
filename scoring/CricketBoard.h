// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketSettings.h"
#include "CricketState.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// What the Cricket board shows, read off the state: a row a target, a
// column a player, and the turn so far. The board draws these and decides
// nothing.
struct CricketBoard
{
    struct Row
    {
        qint16 target = 0;   // 20 to 10, or 25 for the bull
        QList<qint16> marks; // a player each, 0 to 3; 3 is closed
        bool dead = false;   // every player has it closed: marks count for nothing
        bool operator==(const Row&) const = default;
    };
    struct Column
    {
        QString name; // as the messages name the player
        int points = 0;
        qint16 legs = 0;
        qint16 sets = 0;
        bool throwing = false;
        bool closedAll = false;
        bool operator==(const Column&) const = default;
    };

    QList<Row> rows;
    QList<Column> players;
    qint16 round = 1;
    qint16 dartsInTurn = 0;
    qint16 turnMarks = 0; // that closed or scored
    int turnPoints = 0;
    bool over = false;

    bool operator==(const CricketBoard&) const = default;
};

CricketBoard cricketBoard(const CricketSettings& settings, const CricketState& state);
