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
        Average,      // three-dart average
        MarksPerRound // Cricket's marks per round
    };

    // The evenings' averages, of the measure given.
    void setEvenings(const QList<EveningAverage>& evenings, Measure measure = Measure::Average);
    Measure measure() const { return measure_; }

    QLineSeries* line() const { return line_; }
    // Where a day's point goes along the date axis.
    static qreal position(QDate day);

private:
    QLineSeries* line_ = nullptr;
    QDateTimeAxis* dayAxis_ = nullptr;
    QValueAxis* averageAxis_ = nullptr;
    Measure measure_ = Measure::MarksPerRound; // set by the first setEvenings
};
