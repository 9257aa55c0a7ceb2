// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "ShanghaiSettings.h"

#include <QList>

// One player's figures of a game of Shanghai.
struct ShanghaiFigures
{
    int points = 0;
    int darts = 0;
    int hits = 0; // darts on the round's number
    bool shanghai = false;

    // Points per round of three darts; 0 before a dart.
    double perRound() const { return darts > 0 ? points * 3.0 / darts : 0.0; }

    bool operator==(const ShanghaiFigures&) const = default;
};

// Each player's figures after these darts from the start.
QList<ShanghaiFigures> shanghaiFigures(const ShanghaiSettings& settings, const QList<Dart>& darts);
