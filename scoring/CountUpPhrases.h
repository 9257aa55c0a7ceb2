// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CountUpRules.h"
#include "CountUpSettings.h"
#include "CountUpState.h"

#include <QString>

// What a screen reader hears and a caller says of Count-Up (context
// "CountUpPhrases").

// "Triple 20: 60 scored, 142 points", "Miss: no score, 82 points"; the
// last dart of the game says who won or shares the win.
QString countUpDartPhrase(const CountUpOutcome& outcome);
// The turn's score as X01's caller says it; game shot at the end.
QString countUpTurnCall(const CountUpOutcome& outcome);
// The thrower and round, then each player's points.
QString countUpBoardReading(const CountUpSettings& settings, const CountUpState& state);
