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
// by a line over the dates. Its accessible description reads the points
// out, day by day.
class EveningChart : public QChartView
{
    Q_OBJECT

public:
    explicit EveningChart(QWidget* parent = nullptr);

    void setEvenings(const QList<EveningAverage>& evenings);

    QLineSeries* line() const { return line_; }
    // Where a day's point goes along the date axis.
    static qreal position(QDate day);

private:
    QLineSeries* line_ = nullptr;
    QDateTimeAxis* dayAxis_ = nullptr;
    QValueAxis* averageAxis_ = nullptr;
};
