// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "KillerSettings.h"
#include "KillerState.h"

#include <QtGlobal>

// What one dart of Killer did.
struct KillerOutcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;  // 1 to 3; a dart for a number is a turn alone
    bool forNumber = false; // thrown to take a number
    qint16 took = 0;        // the number it took; 0 for none, to throw again
    // The player whose number the dart hit: the double's owner in play,
    // the owner of the number already taken while choosing; 0 for none.
    qint16 owner = 0;
    bool becameKiller = false;
    qint16 victim = 0;         // whose life it took; 0 for nobody's
    qint16 livesLeft = 0;      // the victim's, after it
    qint16 turnLives = 0;      // the lives the turn took, with this dart
    bool killerInTurn = false; // the thrower became a killer in the turn
    bool turnOver = false;
    bool matchWon = false; // one player has lives left
    qint16 winner = 0;     // then
    KillerState after;
};

KillerOutcome throwKillerDart(const KillerSettings& settings, const KillerState& state,
                              const Dart& dart);
