// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Bobs27Rules.h"
#include "Bobs27Settings.h"
#include "Bobs27State.h"

#include <QString>

// What a screen reader hears and a caller says of Bob's 27 (context
// "Bobs27Phrases").

// The double of a round as players name it: "Double 7", "Double Bull".
QString bobs27DoubleName(qint16 round);
// "Double 5: hit, 47 points", "Single 5: no hit", "Miss: no hit, 10 off,
// 17 points", "... out on -3 points".
QString bobs27DartPhrase(const Bobs27Outcome& outcome);
// The turn's hits at its end, and "out"; game shot at the game's end.
QString bobs27TurnCall(const Bobs27Outcome& outcome);
// The thrower and their double, then each player's score and double.
QString bobs27BoardReading(const Bobs27Settings& settings, const Bobs27State& state);
