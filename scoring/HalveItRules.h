// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "HalveItSettings.h"
#include "HalveItState.h"

#include <QtGlobal>

// What one dart of Halve-It did. Every dart stands; a turn that hit
// nothing on its target halves the thrower's score at its end.
struct HalveItOutcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1; // 1 to 3
    qint16 round = 1;      // from 1
    HalveItTarget target;  // the round's
    qint16 points = 0;     // what the dart scored on it
    int turnPoints = 0;    // the turn's points with this dart
    int scoreBefore = 0;   // the thrower's score when the turn began
    int score = 0;         // and after this dart, a halving included
    bool halved = false;   // the turn hit nothing and halved the score
    bool turnOver = false;
    bool matchWon = false; // the last round is over
    qint16 winner = 0;     // then
    HalveItState after;    // the game once the dart is applied
};

HalveItOutcome throwHalveItDart(const HalveItSettings& settings, const HalveItState& state,
                                const Dart& dart);
// A score halved, rounded up: 45 leaves 23.
int halvedScore(int score);
// Who wins: the most points, and of players level on them the first in
// the game's throwing order.
qint16 halveItWinner(const HalveItState& state);
