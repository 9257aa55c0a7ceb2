// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryRecords.h"

#include <QList>

// One saved match as the history window lists it: the match as the
// history reads it back, and each player's darts and points from its
// figures, or for Cricket the darts and counted marks.
struct ListedMatch
{
    MatchSummary match;
    QList<int> darts; // by place, from 1; empty while the match has no figures
    QList<int> points;
    QList<int> marks; // Cricket's, by place; empty for another game

    // The three-dart average of the player at place (from 1); -1 without
    // figures or darts.
    double average(int place) const
    {
        const int i = place - 1;
        if (!match.variant.isEmpty() || i < 0 || i >= darts.size() || darts.at(i) == 0)
            return -1.0;
        return points.at(i) * 3.0 / darts.at(i);
    }
    // Cricket's marks per round of the player at place; -1 without them.
    double marksPerRound(int place) const
    {
        const int i = place - 1;
        if (i < 0 || i >= marks.size() || i >= darts.size() || darts.at(i) == 0)
            return -1.0;
        return marks.at(i) * 3.0 / darts.at(i);
    }
};
