// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CountUpSettings.h"
#include "CountUpState.h"
#include "Dart.h"

#include <QList>
#include <QtGlobal>

// What one dart of Count-Up did: it scores its value, whatever it hit.
struct CountUpOutcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;
    int points = 0;
    int scoreBefore = 0; // the thrower's points when the turn began
    int turnPoints = 0;
    int total = 0; // the thrower's points after the dart
    bool turnOver = false;
    bool won = false; // the last round's last turn
    qint16 winner = 0;
    QList<qint16> sharing; // the winner and any on the same points
    CountUpState after;
};

CountUpOutcome throwCountUpDart(const CountUpSettings& settings, const CountUpState& state,
                                const Dart& dart);
