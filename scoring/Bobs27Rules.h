// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Bobs27Settings.h"
#include "Bobs27State.h"
#include "Dart.h"

#include <QtGlobal>

// What one dart of Bob's 27 did.
struct Bobs27Outcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;
    qint16 round = 1;    // the double it was thrown at
    bool hit = false;    // on that double
    int points = 0;      // what the hit added
    int scoreBefore = 0; // the thrower's score when the turn began
    qint16 turnHits = 0;
    int turnPoints = 0;
    int penalty = 0;       // taken off at the end of a turn without a hit
    int score = 0;         // the thrower's score after the dart
    bool out = false;      // the turn left the thrower on 0 or below
    bool finished = false; // the thrower's bull round is over
    bool turnOver = false;
    bool won = false; // nobody is left to throw: the game is over
    qint16 winner = 0;
    Bobs27State after;
};

// Who wins the game as it stands: the highest score of those who finished
// the bull round, else the furthest double reached (then the higher
// score); of equal ones, the first in the throwing order.
qint16 bobs27Winner(const Bobs27State& state);
Bobs27Outcome throwBobs27Dart(const Bobs27Settings& settings, const Bobs27State& state,
                              const Dart& dart);
