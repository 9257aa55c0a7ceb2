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
    std::shared_ptr<const VariantGame> after;
};
