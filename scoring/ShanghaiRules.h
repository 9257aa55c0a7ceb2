// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "ShanghaiSettings.h"
#include "ShanghaiState.h"

#include <QList>
#include <QtGlobal>

// What one dart of Shanghai did.
struct ShanghaiOutcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;
    qint16 round = 1;    // and the number that scores in it
    int points = 0;      // N, 2N or 3N on the round's number, else 0
    int scoreBefore = 0; // the thrower's points when the turn began
    int turnPoints = 0;
    int total = 0;         // the thrower's points after the dart
    bool shanghai = false; // the turn's single, double and treble of N
    bool turnOver = false;
    bool won = false; // a Shanghai, or the last round's last turn
    qint16 winner = 0;
    QList<qint16> sharing; // the winner and any on the same points
    ShanghaiState after;
};

// What the dart scores in a round: the number N alone, as a single,
// double or treble.
int shanghaiPoints(qint16 round, const Dart& dart);
// Whether the darts hold a single, a double and a treble of the number.
bool isShanghai(qint16 round, const QList<Dart>& darts);
ShanghaiOutcome throwShanghaiDart(const ShanghaiSettings& settings, const ShanghaiState& state,
                                  const Dart& dart);
