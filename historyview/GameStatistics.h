// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "PlayerTotals.h"

#include <QList>
#include <QString>
#include <optional>

// What Player Statistics shows of a game whose figures are in the general
// table: its rows, each worked out from the player's totals, and the one
// figure its chart follows an evening, so a player sees whether practice
// works. One place for every such game, so a new game adds its rows here.
namespace GameStatistics {

struct Row
{
    const char* name; // translated in "PlayerFiguresModel"
    // The value shown; none where there is none yet, shown as "-".
    std::optional<double> (*value)(const GameTotals& totals);
    bool decimal = false; // shown with two decimals rather than whole
};

struct Measure
{
    const char* title; // the chart's, translated in "EveningChart"
    const char* axis;  // the value axis's and the line's
    std::optional<double> (*value)(const GameTotals& evening);
};

// The rows of the game of this registry id; none for a game without.
const QList<Row>& rows(const QString& variant);
// The chart's figure of the game; nullptr for a game without.
const Measure* measure(const QString& variant);
// The most rows a game has.
int mostRows();
// Every game with rows, by registry id.
QStringList games();

} // namespace GameStatistics
