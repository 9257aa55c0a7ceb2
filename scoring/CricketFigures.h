// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketSettings.h"
#include "Dart.h"

#include <QList>
#include <QStringList>
#include <array>
#include <optional>

// One player's Cricket figures over a leg or a match. Only marks that
// closed a number or scored count; marks on a number closed already and
// scoring nothing, or dead, count for nothing. A turn in progress counts
// in the darts and marks, and in the mark bands once it is over.
struct CricketFigures
{
    int darts = 0;
    int marks = 0;                  // counted marks
    int points = 0;                 // the table's points: scored, or in cut-throat taken
    std::array<int, 5> markTurns{}; // turns of 5, 6, 7, 8 and 9 counted marks
    // Darts thrown until every target was closed: in a leg, that leg's;
    // over a match, the fewest of any leg. None while one is open.
    std::optional<int> dartsToClose;

    // Marks per round of three darts; 0 before a dart.
    double marksPerRound() const { return darts > 0 ? marks * 3.0 / darts : 0.0; }
    // Turns of this many counted marks, 5 to 9.
    int turnsOf(int turnMarks) const { return markTurns.at(turnMarks - 5); }
    // Adds a leg's figures to a match's.
    void add(const CricketFigures& leg);

    bool operator==(const CricketFigures&) const = default;
};

// The figures of each leg played with these darts from the start, a
// player each; a leg in progress is the last.
QList<QList<CricketFigures>> cricketLegFigures(const CricketSettings& settings,
                                               const QList<Dart>& darts);
// The match's figures of each player over the legs given.
QList<CricketFigures> cricketMatchFigures(const QList<QList<CricketFigures>>& legs);
