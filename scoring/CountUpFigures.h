// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CountUpSettings.h"
#include "Dart.h"

#include <QList>

// One player's figures of a game of Count-Up.
struct CountUpFigures
{
    int points = 0;
    int darts = 0;

    // The three-dart average; 0 before a dart.
    double average() const { return darts > 0 ? points * 3.0 / darts : 0.0; }

    bool operator==(const CountUpFigures&) const = default;
};

// Each player's figures after these darts from the start.
QList<CountUpFigures> countUpFigures(const CountUpSettings& settings, const QList<Dart>& darts);
