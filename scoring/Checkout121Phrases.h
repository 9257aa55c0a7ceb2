// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Checkout121Rules.h"
#include "Checkout121Settings.h"
#include "Checkout121State.h"

#include <QString>

// What a screen reader hears and a caller says of a game of Checkout 121.
// Every word goes through the translator (context "Checkout121Phrases").

// What one dart did: "Triple 20: 61 left", "Single 20: bust, 41 left",
// "Double 20: 121 finished in 7 darts, next target 122", and for the last
// dart at a target not finished "121 not finished, next target 121".
QString checkout121DartPhrase(const Checkout121Outcome& outcome);
// What the caller says after a turn: its score or the finish, what the
// next player requires where three darts finish it, the winner after the
// last; empty mid-turn.
QString checkout121TurnCall(const Checkout121Outcome& outcome);
// The whole board read out: the thrower's target, what is left of it and
// the darts left for it, then each player's target and finishes.
QString checkout121BoardReading(const Checkout121Settings& settings, const Checkout121State& state);
