// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "KillerSettings.h"

#include <QList>
#include <optional>

// One player's Killer figures over a game; the darts thrown for a number
// are left out of all of them.
struct KillerFigures
{
    int darts = 0;
    int livesTaken = 0; // from the others
    int ownLives = 0;   // taken by their own darts as a killer
    int livesLost = 0;  // to anyone, themselves included
    // Darts thrown until their own double made them a killer; none before.
    std::optional<int> dartsToKiller;

    bool operator==(const KillerFigures&) const = default;
};

// The figures of each player of the game played with these darts from the
// start.
QList<KillerFigures> killerFigures(const KillerSettings& settings, const QList<Dart>& darts);
