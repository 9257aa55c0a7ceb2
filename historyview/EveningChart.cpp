// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "EveningChart.h"

#include "GameStatistics.h"
#include "Language.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <cmath>

EveningChart::EveningChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("eveningChart"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::TabFocus);

    auto* chart = new QChart;
    chart->legend()->hide();
    line_ = new QLineSeries(chart);
    line_->setPointsVisible(true);
    chart->addSeries(line_);
    dayAxis_ = new QDateTimeAxis(chart);
    dayAxis_->setTitleText(tr("Evening"));
    averageAxis_ = new QValueAxis(chart);
    chart->addAxis(dayAxis_, Qt::AlignBottom);
    chart->addAxis(averageAxis_, Qt::AlignLeft);
    line_->attachAxis(dayAxis_);
    line_->attachAxis(averageAxis_);
    setChart(chart);
    setEvenings({});
}

qreal EveningChart::position(QDate day)
{
    return static_cast<qreal>(day.startOfDay().toMSecsSinceEpoch());
}

void EveningChart::setEvenings(const QList<EveningAverage>& evenings, Measure measure)
{
    const bool marks = measure == Measure::MarksPerRound;
    if (measure == Measure::Game)
        measure = Measure::Average;
    if (measure != measure_) {
        measure_ = measure;
        setAccessibleName(marks ? tr("Marks per round per evening") : tr("Average per evening"));
        chart()->setTitle(marks ? tr("Marks per round per evening")
                                : tr("Three-dart average per evening"));
        line_->setName(marks ? tr("Marks per round") : tr("Average"));
        averageAxis_->setTitleText(marks ? tr("Marks per round") : tr("Average"));
        averageAxis_->setLabelFormat(marks ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    }
    QList<Point> points;
    for (const EveningAverage& evening : evenings)
        points.append({evening.day, evening.average()});
    // Marks per round run to nine, an average to 180.
    draw(points, marks ? 3.0 : 10.0, marks ? 0 : 10,
         marks ? tr("Marks per round per evening: %1.")
               : tr("Three-dart average per evening: %1."));
}

void EveningChart::setGameEvenings(const QString& variant, const QList<GameEvening>& evenings)
{
    const GameStatistics::Measure* measure = GameStatistics::measure(variant);
    if (measure_ != Measure::Game || variant != variant_) {
        measure_ = Measure::Game;
        variant_ = variant;
        const QString title = measure ? tr(measure->title) : QString();
        setAccessibleName(title);
        chart()->setTitle(title);
        line_->setName(measure ? tr(measure->axis) : QString());
        averageAxis_->setTitleText(measure ? tr(measure->axis) : QString());
        averageAxis_->setLabelFormat(QStringLiteral("%.0f"));
    }
    QList<Point> points;
    for (const GameEvening& evening : evenings) {
        if (const std::optional<double> value =
                measure ? measure->value(evening.totals) : std::nullopt)
            points.append({evening.day, *value});
    }
    draw(points, 10.0, 10, tr("%1: %2.").arg(chart()->title(), QStringLiteral("%1")));
}

void EveningChart::draw(const QList<Point>& evenings, double floor, int step,
                        const QString& spokenTitle)
{
    QList<QPointF> points;
    QStringList spoken;
    double highest = 0;
    double lowest = 0;
    for (const Point& evening : evenings) {
        points.append({position(evening.day), evening.value});
        highest = qMax(highest, evening.value);
        lowest = qMin(lowest, evening.value);
        spoken << tr("%1: %2").arg(QLocale().toString(evening.day, QLocale::ShortFormat),
                                   Language::decimal(evening.value));
    }
    line_->replace(points);

    // A day either side, so the first and last points are not on the edges.
    const QDate first = evenings.isEmpty() ? QDate::currentDate() : evenings.constFirst().day;
    const QDate last = evenings.isEmpty() ? first : evenings.constLast().day;
    dayAxis_->setRange(first.addDays(-1).startOfDay(), last.addDays(1).startOfDay());
    // Months over a long span, days over a short one, so every label is whole.
    const qint64 span = first.daysTo(last) + 2;
    dayAxis_->setFormat(span > 92 ? QStringLiteral("MMM yyyy") : QStringLiteral("d MMM"));
    dayAxis_->setTickCount(static_cast<int>(qBound(qint64(2), span + 1, qint64(5))));
    // Rounded up to whole units, or to tens.
    const auto round = [step](double value) {
        return step > 0 ? std::ceil(value / step) * step : std::ceil(value);
    };
    averageAxis_->setRange(lowest < 0 ? -round(-lowest) : 0.0, qMax(floor, round(highest)));

    const QString said = spoken.join(QStringLiteral("; "));
    setAccessibleDescription(evenings.isEmpty() ? tr("No evenings in the dates chosen.")
                                                : spokenTitle.arg(said));
}
