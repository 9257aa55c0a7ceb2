// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Scoresheet.h"

#include <QChartView>

class QLineSeries;
class QValueAxis;

// The race to zero: each player's remaining score after each of their turns,
// from the start score, both on one set of axes. The players differ in
// colour, in line style and in the shape of their points, so the chart
// reads in grey and to colour-blind eyes, and the legend names them. Its
// accessible description says what the two lines show.
class RaceChart : public QChartView
{
    Q_OBJECT

public:
    explicit RaceChart(QWidget* parent = nullptr);

    // gameNumber counts from 1, as the sheet shows it.
    // startScore: where every line begins.
    void setGame(const QList<SheetTurn>& turns, const QString (&names)[2], int gameNumber,
                 int startScore);

    // player is 1 or 2.
    QLineSeries* line(qint16 player) const;
    static QColor colour(qint16 player);
    static Qt::PenStyle lineStyle(qint16 player);

private:
    void padAxes();

    QLineSeries* lines_[2] = {};
    QValueAxis* turnAxis_ = nullptr;
    QValueAxis* scoreAxis_ = nullptr;
    int lastTurn_ = 1;
    int startScore_ = 0;
};
