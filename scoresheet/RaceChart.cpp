// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "RaceChart.h"

#include "MatchSettings.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <iterator>

namespace {

// How far, in pixels, a point's mark and the line through it reach from
// the point: the axes run this far past the first and last points.
constexpr qreal kMarkReach = 7;

enum class Shape
{
    Round,
    Square,
    Triangle,
    Diamond,
    DownTriangle,
    Cross,
    Saltire,
    Ring
};

// How each player's line looks, player 1 first. Blue and orange stay apart
// for every common kind of colour blindness, and in grey the orange is much
// the lighter; the colours after them come from the same palette, made to
// be told apart by colour-blind eyes, but for its yellow, too faint on
// white. Where colours fail, every line has dashes and points of its own.
const QColor kColours[] = {QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00),
                           QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x9E, 0x73),
                           QColor(0xCC, 0x79, 0xA7), QColor(0x56, 0xB4, 0xE9),
                           QColor(0x00, 0x00, 0x00), QColor(0x80, 0x80, 0x80)};
const Qt::PenStyle kStyles[] = {Qt::SolidLine,      Qt::DashLine,       Qt::DotLine,
                                Qt::DashDotLine,    Qt::DashDotDotLine, Qt::CustomDashLine,
                                Qt::CustomDashLine, Qt::CustomDashLine};
// Those of a CustomDashLine, in pen widths: long dashes, long and short
// ones, sparse dots.
const QList<qreal> kDashes[] = {{}, {}, {}, {}, {}, {9, 3}, {9, 3, 3, 3}, {1, 5}};
const Shape kShapes[] = {Shape::Round,        Shape::Square, Shape::Triangle, Shape::Diamond,
                         Shape::DownTriangle, Shape::Cross,  Shape::Saltire,  Shape::Ring};
const char* const kLineWords[] = {
    QT_TRANSLATE_NOOP("RaceChart", "solid blue line with round points"),
    QT_TRANSLATE_NOOP("RaceChart", "dashed orange line with square points"),
    QT_TRANSLATE_NOOP("RaceChart", "dotted red line with triangular points"),
    QT_TRANSLATE_NOOP("RaceChart", "dash-dotted green line with diamond-shaped points"),
    QT_TRANSLATE_NOOP("RaceChart", "dash-dot-dotted pink line with upside-down triangular points"),
    QT_TRANSLATE_NOOP("RaceChart", "long-dashed light blue line with cross-shaped points"),
    QT_TRANSLATE_NOOP("RaceChart", "long-and-short-dashed black line with X-shaped points"),
    QT_TRANSLATE_NOOP("RaceChart", "sparsely dotted grey line with ring-shaped points")};
constexpr int kLooks = static_cast<int>(std::size(kColours));
static_assert(std::size(kStyles) == kLooks && std::size(kDashes) == kLooks &&
              std::size(kShapes) == kLooks && std::size(kLineWords) == kLooks);

// Where a player's look is in the tables.
int lookOf(qint16 player)
{
    return (qMax<int>(player, 1) - 1) % kLooks;
}

QString lineSummary(const QString& name, qint16 player, const QList<QPointF>& points, int start)
{
    const int turns = static_cast<int>(points.size()) - 1;
    QString text =
        QCoreApplication::translate("RaceChart", "%1, %2: ")
            .arg(name, QCoreApplication::translate("RaceChart", kLineWords[lookOf(player)]));
    if (turns == 0)
        return text + QCoreApplication::translate("RaceChart", "no turns yet, %1 left.").arg(start);
    return text + QCoreApplication::translate("RaceChart", "from %1 down to %2 in %3 %4.")
                      .arg(start)
                      .arg(static_cast<int>(points.last().y()))
                      .arg(turns)
                      .arg(turns == 1 ? QCoreApplication::translate("RaceChart", "turn")
                                      : QCoreApplication::translate("RaceChart", "turns"));
}

// Each player's points have a shape of their own as well, told apart in
// any colour: a dot, a square, triangles, a diamond, crosses and a ring.
QImage pointMarker(qint16 player)
{
    const int look = lookOf(player);
    QImage image(11, 11, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kColours[look]);
    // A plus sign, arms 4 wide, as the cross and, turned, the saltire.
    const QPolygonF plus{{3.5, 0.5},  {7.5, 0.5}, {7.5, 3.5},  {10.5, 3.5},
                         {10.5, 7.5}, {7.5, 7.5}, {7.5, 10.5}, {3.5, 10.5},
                         {3.5, 7.5},  {0.5, 7.5}, {0.5, 3.5},  {3.5, 3.5}};
    switch (kShapes[look]) {
    case Shape::Round:
        painter.drawEllipse(QRectF(0.5, 0.5, 10, 10));
        break;
    case Shape::Square:
        painter.drawRect(QRectF(1.5, 1.5, 8, 8));
        break;
    case Shape::Triangle:
        painter.drawPolygon(QPolygonF{{5.5, 0.5}, {10.5, 10}, {0.5, 10}});
        break;
    case Shape::Diamond:
        painter.drawPolygon(QPolygonF{{5.5, 0.5}, {10.5, 5.5}, {5.5, 10.5}, {0.5, 5.5}});
        break;
    case Shape::DownTriangle:
        painter.drawPolygon(QPolygonF{{0.5, 1}, {10.5, 1}, {5.5, 10.5}});
        break;
    case Shape::Cross:
        painter.drawPolygon(plus);
        break;
    case Shape::Saltire:
        painter.translate(5.5, 5.5);
        painter.rotate(45);
        painter.translate(-5.5, -5.5);
        painter.drawPolygon(plus);
        break;
    case Shape::Ring:
        painter.drawEllipse(QRectF(0.5, 0.5, 10, 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(3.5, 3.5, 4, 4));
        break;
    }
    return image;
}

} // namespace

RaceChart::RaceChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("raceChart"));
    setAccessibleName(tr("Chart of the remaining scores"));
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
    turnAxis_->setTitleText(tr("Turn"));
    turnAxis_->setLabelFormat(QStringLiteral("%d"));
    turnAxis_->setTickType(QValueAxis::TicksDynamic);
    turnAxis_->setTickAnchor(0);
    scoreAxis_ = new QValueAxis;
    scoreAxis_->setTitleText(tr("Remaining"));
    scoreAxis_->setLabelFormat(QStringLiteral("%d"));
    scoreAxis_->setTickType(QValueAxis::TicksDynamic);
    scoreAxis_->setTickAnchor(0);
    // Few labels, so that a short chart still has room to print them whole.
    scoreAxis_->setTickInterval(100);
    scoreAxis_->setMinorTickCount(1);
    chart->addAxis(turnAxis_, Qt::AlignBottom);
    chart->addAxis(scoreAxis_, Qt::AlignLeft);

    setChart(chart);
    // The pixels a mark needs are fewer turns and points on a bigger plot.
    // Queued: the chart is still laying itself out when it says so, and
    // would not finish with the axes changed under it.
    connect(chart, &QChart::plotAreaChanged, this, &RaceChart::padAxes, Qt::QueuedConnection);

    const MatchSettings game;
    setGame({}, QStringList(game.players, QStringLiteral("Player")), 1, game.startScore);
}

void RaceChart::setGame(const QList<SheetTurn>& turns, const QStringList& names, int gameNumber,
                        int startScore)
{
    startScore_ = startScore;
    setPlayers(static_cast<int>(names.size()));
    QList<QList<QPointF>> points(lines_.size(), QList<QPointF>{QPointF(0, startScore)});
    // A turn still being thrown has no remaining score yet.
    for (const SheetTurn& turn : turns) {
        if (turn.finished && turn.player >= 1 && turn.player <= points.size())
            points[turn.player - 1].append(QPointF(turn.number, turn.remaining()));
    }

    int lastTurn = 1;
    QStringList summary{tr("Remaining score after each turn of game %1.").arg(gameNumber)};
    for (qsizetype p = 0; p < lines_.size(); ++p) {
        lines_[p]->setName(names[p]);
        lines_[p]->replace(points[p]);
        lastTurn = qMax(lastTurn, static_cast<int>(points[p].last().x()));
        summary.append(lineSummary(names[p], static_cast<qint16>(p + 1), points[p], startScore));
    }
    // Whole turns on the axis, at most about ten ticks.
    lastTurn_ = lastTurn;
    padAxes();
    const int step = (lastTurn + 9) / 10;
    turnAxis_->setTickInterval(step);
    setAccessibleDescription(summary.join(u' '));
}

// A line a player, in the order of their numbers, so the legend names them
// in that order.
void RaceChart::setPlayers(int count)
{
    while (lines_.size() > count) {
        QLineSeries* gone = lines_.takeLast();
        chart()->removeSeries(gone);
        delete gone;
    }
    while (lines_.size() < count) {
        auto* series = new QLineSeries;
        const auto player = static_cast<qint16>(lines_.size() + 1);
        series->setPen(pen(player));
        series->setLightMarker(pointMarker(player));
        series->setMarkerSize(11);
        chart()->addSeries(series);
        series->attachAxis(turnAxis_);
        series->attachAxis(scoreAxis_);
        lines_.append(series);
    }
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
    return lines_.value(player - 1);
}

QColor RaceChart::colour(qint16 player)
{
    return kColours[lookOf(player)];
}

Qt::PenStyle RaceChart::lineStyle(qint16 player)
{
    return kStyles[lookOf(player)];
}

QPen RaceChart::pen(qint16 player)
{
    const int look = lookOf(player);
    QPen pen(kColours[look], 3);
    if (kStyles[look] == Qt::CustomDashLine)
        pen.setDashPattern(kDashes[look]);
    else
        pen.setStyle(kStyles[look]);
    return pen;
}
