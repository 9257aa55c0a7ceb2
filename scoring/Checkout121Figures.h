// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Checkout121Settings.h"
#include "Dart.h"

#include <QList>

// One player's Checkout 121 figures over a game. A target in play counts
// in the darts only, until it is done.
struct Checkout121Figures
{
    int darts = 0;
    int played = 0; // targets done, finished or not
    int finished = 0;
    int highest = 0;         // the highest target finished; 0 for none
    int dartsInFinishes = 0; // thrown at the targets finished

    // Of the targets done, the share finished, in percent; 0 before one.
    double finishRate() const { return played > 0 ? finished * 100.0 / played : 0.0; }
    // Darts thrown at each target finished; 0 before one.
    double dartsPerFinish() const
    {
        return finished > 0 ? double(dartsInFinishes) / finished : 0.0;
    }

    bool operator==(const Checkout121Figures&) const = default;
};

// The figures of each player of the game played with these darts from the
// start.
QList<Checkout121Figures> checkout121Figures(const Checkout121Settings& settings,
                                             const QList<Dart>& darts);
