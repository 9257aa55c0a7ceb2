// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ClockSettings.h"
#include "ClockState.h"
#include "Dart.h"

#include <QtGlobal>

// What one dart of Around the Clock did.
struct ClockOutcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;
    qint16 target = 0; // the place of the target it was thrown at
    bool hit = false;
    qint16 reached = 0; // the place of the target to hit next after it
    qint16 turnHits = 0;
    bool turnOver = false;
    bool won = false; // the bull was hit: the game is over
    ClockState after;
};

// Whether the dart counts as a hit on the target at this place.
bool clockHit(const ClockSettings& settings, qint16 target, const Dart& dart);
ClockOutcome throwClockDart(const ClockSettings& settings, const ClockState& state,
                            const Dart& dart);
