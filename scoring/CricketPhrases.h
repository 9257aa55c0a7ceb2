// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketRules.h"
#include "CricketSettings.h"
#include "CricketState.h"

#include <QString>

// What a screen reader hears and a caller says of a Cricket game. Every
// word goes through the translator (context "CricketPhrases").

// A target as players name it: "20", "Bull".
QString cricketTargetName(qint16 target);
// What one dart marked: "Triple 20: 20 closed, 40 points", "Single 20: 1
// mark on 20", "Single 3: no marks", "Double 19: 19 is dead"; cut-throat
// names who the points go to: "Single 20: 20 points to Bob and Carol".
QString cricketDartPhrase(const CricketOutcome& outcome);
// A turn's counted marks as a caller says them: "no marks", "one mark",
// "five marks".
QString cricketMarksCall(int marks);
// What the caller says after a dart: the turn's marks when it ends, game
// shot and who throws first next when it wins a leg; empty mid-turn.
QString cricketTurnCall(const CricketOutcome& outcome);
// The whole board read out: the thrower, then each player's points and the
// numbers they have open.
QString cricketBoardReading(const CricketSettings& settings, const CricketState& state);
