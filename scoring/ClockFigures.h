// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ClockSettings.h"
#include "Dart.h"

#include <QList>

// One player's figures of a game of Around the Clock.
struct ClockFigures
{
    int darts = 0;   // in all
    int reached = 0; // targets left behind, a skipped one too; 21 once done
    QList<int> dartsAt = QList<int>(ClockSettings::Targets, 0); // thrown at each target
    bool finished = false;

    // Darts per target left behind; 0 before the first.
    double dartsPerTarget() const { return reached > 0 ? double(darts) / reached : 0.0; }

    bool operator==(const ClockFigures&) const = default;
};

// Each player's figures after these darts from the start.
QList<ClockFigures> clockFigures(const ClockSettings& settings, const QList<Dart>& darts);
