// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "HalveItSettings.h"

#include <QList>

// One player's Halve-It figures over a game. A turn in progress counts in
// the darts and its round's points, and in the rounds hit or halved once
// it is over.
struct HalveItFigures
{
    int darts = 0;
    int score = 0;       // now, every halving taken
    int roundsHit = 0;   // turns that scored on their target
    int halvings = 0;    // turns that did not
    QList<int> perRound; // the points each round's turn scored, in the targets' order

    bool operator==(const HalveItFigures&) const = default;
};

// The figures of each player of the game played with these darts from the
// start.
QList<HalveItFigures> halveItFigures(const HalveItSettings& settings, const QList<Dart>& darts);
