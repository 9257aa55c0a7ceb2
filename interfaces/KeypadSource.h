// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "BigBoardSource.h"

class Game;

// What the phone keypad reads and acts on: all the big scoreboard reads,
// and the game itself, whose darts a page enters exactly as a click does.
class KeypadSource : public BigBoardSource
{
public:
    // The game in play; its signals tell the keypad of every change.
    virtual Game& keypadGame() = 0;
    // Edit -> Undo as the menu does it; false when it cannot undo now.
    virtual bool keypadUndo() = 0;
};
