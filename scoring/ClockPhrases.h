// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ClockRules.h"
#include "ClockSettings.h"
#include "ClockState.h"

#include <QString>

// What a screen reader hears and a caller says of Around the Clock (context
// "ClockPhrases").

// The target at a place as players name it: "7", "Bull".
QString clockTargetName(qint16 target);
// "Double 7: on to 9", "Single 3: still on 7", "Bullseye: done, Anna wins".
QString clockDartPhrase(const ClockOutcome& outcome);
// The turn's hits at its end, game shot when the bull is hit; empty mid-turn.
QString clockTurnCall(const ClockOutcome& outcome);
// The thrower and round, then each player's target.
QString clockBoardReading(const ClockSettings& settings, const ClockState& state);
