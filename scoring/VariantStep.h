// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"

#include <QtGlobal>
#include <memory>

class VariantGame;

// What one dart did, as every variant tells it; what it did to the
// variant's own numbers is in the game after it.
struct VariantStep
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;
    bool turnOver = false; // the next dart is another player's, or a new leg's
    bool legWon = false;
    bool setWon = false;
    bool matchWon = false;
    qint16 legWinner = 0; // the player who won the leg; 0 while it goes on
    // What the journal keeps of it besides: the points it made, the
    // thrower's score before the turn and the turn's total with it, in the
    // variant's own sense; whether it bust the turn.
    qint16 points = 0;
    qint16 scoreBefore = 0;
    qint16 turnScore = 0;
    bool bust = false;
    std::shared_ptr<const VariantGame> after;
    // For a dart that won a leg, the game as the dart left it, before the
    // next leg's fresh start: what the board shows while the win is told.
    std::shared_ptr<const VariantGame> legEnd;
};
