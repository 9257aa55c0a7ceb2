// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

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

// Every player's figures, in the order of throw.
QList<MatchFigures> matchFigures(const GameRecord& game);
