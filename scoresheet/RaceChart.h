// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Scoresheet.h"

#include <QChartView>
#include <QList>
#include <QStringList>

class QLineSeries;
class QValueAxis;

// The race to zero: each player's remaining score after each of their turns,
// from the start score, all on one set of axes. The players differ in
// colour, in line style and in the shape of their points, so the chart
// reads in grey and to colour-blind eyes, and the legend names them. Its
// accessible description says what each line shows.
class RaceChart : public QChartView
{
    Q_OBJECT

public:
    explicit RaceChart(QWidget* parent = nullptr);

    // names holds one name a player, and so gives the lines.
    // gameNumber counts from 1, as the sheet shows it.
    // startScore: where every line begins.
    void setGame(const QList<SheetTurn>& turns, const QStringList& names, int gameNumber,
                 int startScore);

    // Players count from 1; line is null for one the game has not. Eight
    // players look each their own way, and a ninth would look as the first.
    QLineSeries* line(qint16 player) const;
    static QColor colour(qint16 player);
    static Qt::PenStyle lineStyle(qint16 player);
    static QPen pen(qint16 player);

private:
    void setPlayers(int count);
    void padAxes();

    QList<QLineSeries*> lines_; // one a player
    QValueAxis* turnAxis_ = nullptr;
    QValueAxis* scoreAxis_ = nullptr;
    int lastTurn_ = 1;
    int startScore_ = 0;
};
