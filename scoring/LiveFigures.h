// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QList>
#include <QtGlobal>

#include <optional>

// One player's figures as the room follows them through a game, read from
// its journal: the three-dart averages of a leg and of the whole game, the
// darts thrown in that leg, and the last turn. A turn in progress counts
// with its darts so far, and a bust's darts count as thrown for nothing, as
// the scoresheet counts them.
struct LiveFigures
{
    double legAverage = 0.0;   // points per three darts in the leg; 0 before a dart
    double matchAverage = 0.0; // the same over every leg of the game
    int legDarts = 0;
    // What the player's last finished turn scored, shown until they throw
    // again, across a leg's end too; none before their first turn is over
    // and while their next one is in progress.
    std::optional<int> lastTurn;
    bool lastTurnBust = false; // that turn bust, and scored nothing

    bool operator==(const LiveFigures&) const = default;
};

// The figures of players 1 to players in game, for the leg given by its set
// and its number within the set: the leg in play, or the one just won.
QList<LiveFigures> liveFigures(const GameRecord& game, qint16 players, qint16 set, qint16 leg);
