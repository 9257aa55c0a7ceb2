// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketFigures.h"
#include "DartJournal.h"

#include <QList>
#include <optional>

// One player's figures of one match as the history keeps them, worked out
// by the scoresheet's own functions, so the two never disagree.
struct MatchFigures
{
    int place = 1;
    int darts = 0;
    int points = 0;
    int first9Darts = 0;
    int first9Points = 0;
    int legsWon = 0;
    int legsLost = 0;
    int checkoutDarts = 0; // darts thrown at a finish
    int checkouts = 0;     // finishes
    int highestCheckout = 0;
    std::optional<int> bestLegDarts; // none when no leg was won
    int tons = 0;                    // turns of 100 to 139
    int tons140 = 0;                 // of 140 to 179
    int max180 = 0;

    bool operator==(const MatchFigures&) const = default;
};

// Every player's figures, in the order of throw; none for a game that is
// not X01, whose darts mean something else.
QList<MatchFigures> matchFigures(const GameRecord& game);

// One player's Cricket figures of one match as the history keeps them,
// worked out by replaying the darts as the scoresheet does.
struct CricketMatchFigures
{
    int place = 1;
    CricketFigures figures; // over the match: dartsToClose is the fewest of a leg
    int legsWon = 0;
    int legsLost = 0;

    bool operator==(const CricketMatchFigures&) const = default;
};

// Every player's figures of a Cricket game, in the order of throw; none
// for another game.
QList<CricketMatchFigures> cricketFigures(const GameRecord& game);
