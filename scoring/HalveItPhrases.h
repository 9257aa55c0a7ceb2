// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HalveItRules.h"
#include "HalveItSettings.h"
#include "HalveItState.h"

#include <QString>

// What a screen reader hears and a caller says of a game of Halve-It.
// Every word goes through the translator (context "HalveItPhrases").

// What one dart scored on the round's target: "Triple 20: 60 points",
// "Single 5: nothing on 20"; a turn's last dart that leaves it without a
// hit adds "score halved to 23".
QString halveItDartPhrase(const HalveItOutcome& outcome);
// What the caller says after a turn: its points, or that it halved the
// score; the winner after the last; empty mid-turn.
QString halveItTurnCall(const HalveItOutcome& outcome);
// The whole board read out: the thrower, the round and its target, then
// each player's points.
QString halveItBoardReading(const HalveItState& state);
