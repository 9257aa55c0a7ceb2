// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>
#include <array>

// One player's figures over the matches of a date range, summed from each
// match's saved figures, which the scoresheet's own functions worked out.
struct PlayerTotals
{
    qint64 matches = 0; // played, finished or not
    qint64 matchesWon = 0;
    qint64 matchesLost = 0; // won by another player
    qint64 legsWon = 0;
    qint64 legsLost = 0;
    qint64 darts = 0;
    qint64 points = 0;
    qint64 first9Darts = 0;
    qint64 first9Points = 0;
    qint64 checkoutDarts = 0; // darts thrown at a finish
    qint64 checkouts = 0;     // finishes
    int highestCheckout = 0;  // 0 for none
    int bestLeg = 0;          // the fewest darts of a leg won; 0 for none
    qint64 tons = 0;          // turns of 100-139
    qint64 tons140 = 0;       // 140-179
    qint64 max180 = 0;

    double average() const { return darts == 0 ? 0.0 : points * 3.0 / darts; }
    double first9Average() const
    {
        return first9Darts == 0 ? 0.0 : first9Points * 3.0 / first9Darts;
    }
    double checkoutPercentage() const
    {
        return checkoutDarts == 0 ? 0.0 : checkouts * 100.0 / checkoutDarts;
    }

    bool operator==(const PlayerTotals&) const = default;
};

// One player's Cricket figures over the Cricket matches of a date range,
// summed from each match's saved figures.
struct CricketTotals
{
    qint64 matches = 0;
    qint64 matchesWon = 0;
    qint64 matchesLost = 0;
    qint64 legsWon = 0;
    qint64 legsLost = 0;
    qint64 darts = 0;
    qint64 marks = 0; // counted marks: those that closed a number or scored
    qint64 points = 0;
    std::array<qint64, 5> markTurns{}; // turns of 5, 6, 7, 8 and 9 marks
    int bestDartsToClose = 0;          // the fewest darts of a leg to close all; 0 for none

    double marksPerRound() const { return darts == 0 ? 0.0 : marks * 3.0 / darts; }

    bool operator==(const CricketTotals&) const = default;
};

// A player's darts and points of one evening: the matches begun on one
// calendar day of the player's own time zone. For Cricket the points are
// the counted marks, so the average is the marks per round.
struct EveningAverage
{
    QDate day;
    qint64 darts = 0;
    qint64 points = 0;

    double average() const { return darts == 0 ? 0.0 : points * 3.0 / darts; }

    bool operator==(const EveningAverage&) const = default;
};

// One player's figures of a game kept in the general table (every game
// but X01 and Cricket) over its matches of a date range: each figure's
// sum, highest and lowest over the matches that have it, and how many do.
struct GameTotals
{
    struct Figure
    {
        qint64 sum = 0;
        qint64 highest = 0;
        qint64 lowest = 0;
        qint64 matches = 0; // that have the figure

        // The mean over those matches; 0 for none.
        double mean() const { return matches == 0 ? 0.0 : double(sum) / matches; }
        bool operator==(const Figure&) const = default;
    };

    qint64 matches = 0;
    qint64 matchesWon = 0;
    qint64 matchesLost = 0;
    QMap<QString, Figure> figures; // by the stored figure's name

    // The figure of that name; an empty one when no match has it.
    Figure figure(const char* name) const { return figures.value(QString::fromLatin1(name)); }
    void add(const QString& name, qint64 value)
    {
        Figure& f = figures[name];
        f.highest = f.matches == 0 ? value : qMax(f.highest, value);
        f.lowest = f.matches == 0 ? value : qMin(f.lowest, value);
        f.sum += value;
        ++f.matches;
    }

    bool operator==(const GameTotals&) const = default;
};

// The same of one evening's matches.
struct GameEvening
{
    QDate day;
    GameTotals totals;

    bool operator==(const GameEvening&) const = default;
};
