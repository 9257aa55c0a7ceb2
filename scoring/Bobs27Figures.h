// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Bobs27Settings.h"
#include "Dart.h"

#include <QList>

// One player's figures of a game of Bob's 27.
struct Bobs27Figures
{
    int score = Bobs27Settings::StartScore; // the final score, or the one so far
    // The double reached, from 1: the one aimed at, or gone out on; 22 once
    // the bull round is over.
    int reached = 1;
    bool out = false;
    int darts = 0;
    QList<int> hits = QList<int>(Bobs27Settings::Rounds, 0); // on each double, 0 to 3

    bool finished() const { return reached > Bobs27Settings::Rounds; }
    int totalHits() const;

    bool operator==(const Bobs27Figures&) const = default;
};

// Each player's figures after these darts from the start.
QList<Bobs27Figures> bobs27Figures(const Bobs27Settings& settings, const QList<Dart>& darts);
