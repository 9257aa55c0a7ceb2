// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "RaceChart.h"

#include "MatchSettings.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

namespace {

// How far, in pixels, a point's mark and the line through it reach from
// the point: the axes run this far past the first and last points.
constexpr qreal kMarkReach = 7;

// Blue and orange stay apart for every common kind of colour blindness,
// and in grey the orange is much the lighter; the dashes tell them apart
// when even that fails.
const QColor kColours[2] = {QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00)};
const Qt::PenStyle kStyles[2] = {Qt::SolidLine, Qt::DashLine};
const char* const kLineWords[2] = {"solid blue line with round points",
                                   "dashed orange line with square points"};

QString lineSummary(const QString& name, int index, const QList<QPointF>& points, int start)
{
    const int turns = static_cast<int>(points.size()) - 1;
    QString text = QStringLiteral("%1, %2: ").arg(name, QLatin1String(kLineWords[index]));
    if (turns == 0)
        return text + QStringLiteral("no turns yet, %1 left.").arg(start);
    return text + QStringLiteral("from %1 down to %2 in %3 %4.")
                      .arg(start)
                      .arg(static_cast<int>(points.last().y()))
                      .arg(turns)
                      .arg(turns == 1 ? QStringLiteral("turn") : QStringLiteral("turns"));
}

// Each player's points have a shape of their own as well: a dot and a
// square, told apart in any colour.
QImage pointMarker(int index)
{
    QImage image(11, 11, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kColours[index]);
    if (index == 0)
        painter.drawEllipse(QRectF(0.5, 0.5, 10, 10));
    else
        painter.drawRect(QRectF(1.5, 1.5, 8, 8));
    return image;
}

} // namespace

RaceChart::RaceChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("raceChart"));
    setAccessibleName(QStringLiteral("Chart of the remaining scores"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(220);

    auto* chart = new QChart;
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The legend shows a piece of each line, dashes and points included.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setMargins(QMargins(4, 4, 4, 4));

    turnAxis_ = new QValueAxis;
    turnAxis_->setTitleText(QStringLiteral("Turn"));
    turnAxis_->setLabelFormat(QStringLiteral("%d"));
    turnAxis_->setTickType(QValueAxis::TicksDynamic);
    turnAxis_->setTickAnchor(0);
    scoreAxis_ = new QValueAxis;
    scoreAxis_->setTitleText(QStringLiteral("Remaining"));
    scoreAxis_->setLabelFormat(QStringLiteral("%d"));
    scoreAxis_->setTickType(QValueAxis::TicksDynamic);
    scoreAxis_->setTickAnchor(0);
    // Few labels, so that a short chart still has room to print them whole.
    scoreAxis_->setTickInterval(100);
    scoreAxis_->setMinorTickCount(1);
    chart->addAxis(turnAxis_, Qt::AlignBottom);
    chart->addAxis(scoreAxis_, Qt::AlignLeft);

    for (int p = 0; p < 2; ++p) {
        auto* series = new QLineSeries;
        QPen pen(kColours[p], 3);
        pen.setStyle(kStyles[p]);
        series->setPen(pen);
        series->setLightMarker(pointMarker(p));
        series->setMarkerSize(11);
        chart->addSeries(series);
        series->attachAxis(turnAxis_);
        series->attachAxis(scoreAxis_);
        lines_[p] = series;
    }
    setChart(chart);
    // The pixels a mark needs are fewer turns and points on a bigger plot.
    // Queued: the chart is still laying itself out when it says so, and
    // would not finish with the axes changed under it.
    connect(chart, &QChart::plotAreaChanged, this, &RaceChart::padAxes, Qt::QueuedConnection);

    const QString names[2] = {QStringLiteral("Player"), QStringLiteral("Player")};
    setGame({}, names, 1, MatchSettings().startScore);
}

void RaceChart::setGame(const QList<SheetTurn>& turns, const QString (&names)[2], int gameNumber,
                        int startScore)
{
    startScore_ = startScore;
    QList<QPointF> points[2];
    for (int p = 0; p < 2; ++p)
        points[p].append(QPointF(0, startScore));
    // A turn still being thrown has no remaining score yet.
    for (const SheetTurn& turn : turns) {
        if (turn.finished)
            points[turn.player == 2 ? 1 : 0].append(QPointF(turn.number, turn.remaining()));
    }

    int lastTurn = 1;
    QStringList summary{
        QStringLiteral("Remaining score after each turn of game %1.").arg(gameNumber)};
    for (int p = 0; p < 2; ++p) {
        lines_[p]->setName(names[p]);
        lines_[p]->replace(points[p]);
        lastTurn = qMax(lastTurn, static_cast<int>(points[p].last().x()));
        summary.append(lineSummary(names[p], p, points[p], startScore));
    }
    // Whole turns on the axis, at most about ten ticks.
    lastTurn_ = lastTurn;
    padAxes();
    const int step = (lastTurn + 9) / 10;
    turnAxis_->setTickInterval(step);
    setAccessibleDescription(summary.join(u' '));
}

void RaceChart::padAxes()
{
    // The plot clips what is drawn beyond it, so a point on its edge (the
    // start, a finish at 0, the newest turn) would lose half its mark.
    // The axes reach past 0 and the last turn, and past 0 and the start, by as
    // many turns and points as the mark takes pixels; the ticks stay on
    // whole turns and hundreds, anchored at 0.
    const QRectF plot = chart()->plotArea();
    const auto reach = [](qreal span, qreal pixels) {
        return pixels > 2 * kMarkReach ? kMarkReach * span / (pixels - 2 * kMarkReach) : 0.0;
    };
    const qreal turns = reach(lastTurn_, plot.width());
    const qreal points = reach(startScore_, plot.height());
    turnAxis_->setRange(-turns, lastTurn_ + turns);
    scoreAxis_->setRange(-points, startScore_ + points);
}

QLineSeries* RaceChart::line(qint16 player) const
{
    return lines_[player == 2 ? 1 : 0];
}

QColor RaceChart::colour(qint16 player)
{
    return kColours[player == 2 ? 1 : 0];
}

Qt::PenStyle RaceChart::lineStyle(qint16 player)
{
    return kStyles[player == 2 ? 1 : 0];
}
