// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "KillerRules.h"
#include "KillerSettings.h"
#include "KillerState.h"

#include <QString>

// What the board shows, a screen reader hears and a caller says of a game
// of Killer. Every word goes through the translator (context
// "KillerPhrases").

// A player's number and lives as the board's score place holds them:
// "17/3", "17/1*" for a killer, "17/0" once out, "?" before a number
// is taken.
QString killerScoreText(const KillerPlayer& player);
// What one dart did, naming whose life it took: "Double 5: Bob loses a
// life, 2 left", "Double 17: Anna is a killer", "Single 17: Anna takes
// 17", "Single 17: 17 is Bob's, throw again".
QString killerDartPhrase(const KillerOutcome& outcome);
// What the caller says after a turn: the number taken, the killer made,
// the lives taken, the winner; empty mid-turn.
QString killerTurnCall(const KillerOutcome& outcome);
// The whole board read out: the thrower, then each player's number and
// lives.
QString killerBoardReading(const KillerState& state);
