// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ShanghaiRules.h"
#include "ShanghaiSettings.h"
#include "ShanghaiState.h"

#include <QString>

// What a screen reader hears and a caller says of Shanghai (context
// "ShanghaiPhrases").

// "Double 3: 6 scored, 15 points", "Single 4: no score, 9 points",
// "Triple 5: Shanghai, Anna wins"; the last dart of the game says who won
// or shares the win.
QString shanghaiDartPhrase(const ShanghaiOutcome& outcome);
// The turn's score as X01's caller says it; "Shanghai!" and game shot.
QString shanghaiTurnCall(const ShanghaiOutcome& outcome);
// The thrower and round, then each player's points.
QString shanghaiBoardReading(const ShanghaiSettings& settings, const ShanghaiState& state);
