// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "PlayerTotals.h"

#include <QChartView>
#include <QList>

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

// A player's three-dart average an evening, a point a day played, joined
// by a line over the dates, or for Cricket the marks per round. Its
// accessible description reads the points out, day by day.
class EveningChart : public QChartView
{
    Q_OBJECT

public:
    explicit EveningChart(QWidget* parent = nullptr);

    enum class Measure
    {
        Average,       // three-dart average
        MarksPerRound, // Cricket's marks per round
        Game           // the main figure of a game of the general table
    };

    // The evenings' averages, of the measure given.
    void setEvenings(const QList<EveningAverage>& evenings, Measure measure = Measure::Average);
    Measure measure() const { return measure_; }
    // The evenings of a game of the general table: a point an evening that
    // has the game's main figure (GameStatistics), such as Bob's 27's
    // average score.
    void setGameEvenings(const QString& variant, const QList<GameEvening>& evenings);
    // The game drawn by setGameEvenings; empty for X01 or Cricket.
    QString gameShown() const { return measure_ == Measure::Game ? variant_ : QString(); }

    QLineSeries* line() const { return line_; }
    // Where a day's point goes along the date axis.
    static qreal position(QDate day);

private:
    struct Point
    {
        QDate day;
        double value;
    };
    // The points, each axis and the description; the value axis from 0 (or
    // the lowest below it) to at least floor, rounded up to a step (or a whole
    // number for 0).
    void draw(const QList<Point>& points, double floor, int step, const QString& spokenTitle);

    QString variant_;
    QLineSeries* line_ = nullptr;
    QDateTimeAxis* dayAxis_ = nullptr;
    QValueAxis* averageAxis_ = nullptr;
    Measure measure_ = Measure::MarksPerRound; // set by the first setEvenings
};
