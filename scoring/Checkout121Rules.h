// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Checkout121Settings.h"
#include "Checkout121State.h"
#include "Dart.h"
#include "Match.h"

#include <QtGlobal>

// What one dart of Checkout 121 did. A target is played under X01's
// double out: a bust gives the turn's score back and ends the turn.
struct Checkout121Outcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;  // 1 to 3
    qint16 target = 0;      // the one the dart was thrown at
    qint16 points = 0;      // what it counted for; 0 on a bust
    qint16 scoreBefore = 0; // of the target, left when the turn began
    qint16 turnPoints = 0;  // the turn's with this dart, a busting one included
    qint16 left = 0;        // of the target after the dart (on a bust, as the turn began)
    bool bust = false;
    BustReason bustReason = BustReason::None;
    bool finished = false; // the dart finished the target
    bool missed = false;   // its last turn ended without
    qint16 dartsUsed = 0;  // at the target, this dart included
    qint16 nextTarget = 0; // the thrower's once the target is done
    bool turnOver = false;
    bool matchWon = false; // every target of every player has been played
    qint16 winner = 0;     // then
    Checkout121State after;
};

Checkout121Outcome throwCheckout121Dart(const Checkout121Settings& settings,
                                        const Checkout121State& state, const Dart& dart);
// The target after one not finished in time.
qint16 targetAfterMiss(const Checkout121Settings& settings, qint16 target);
// Who wins: the most targets finished, then the highest target finished,
// and of players level on both the first in the game's throwing order.
qint16 checkout121Winner(const Checkout121State& state);
