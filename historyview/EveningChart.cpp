// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "EveningChart.h"

#include "Language.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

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
    if (measure != measure_) {
        measure_ = measure;
        setAccessibleName(marks ? tr("Marks per round per evening") : tr("Average per evening"));
        chart()->setTitle(marks ? tr("Marks per round per evening")
                                : tr("Three-dart average per evening"));
        line_->setName(marks ? tr("Marks per round") : tr("Average"));
        averageAxis_->setTitleText(marks ? tr("Marks per round") : tr("Average"));
        averageAxis_->setLabelFormat(marks ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    }
    QList<QPointF> points;
    QStringList spoken;
    double highest = 0;
    for (const EveningAverage& evening : evenings) {
        points.append({position(evening.day), evening.average()});
        highest = qMax(highest, evening.average());
        spoken << tr("%1: %2").arg(QLocale().toString(evening.day, QLocale::ShortFormat),
                                   Language::decimal(evening.average()));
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
    // Marks per round run to nine, an average to 180.
    averageAxis_->setRange(0, marks ? qMax(3.0, std::ceil(highest))
                                    : qMax(10.0, std::ceil(highest / 10.0) * 10.0));

    const QString said = spoken.join(QStringLiteral("; "));
    setAccessibleDescription(evenings.isEmpty() ? tr("No evenings in the dates chosen.")
                             : marks            ? tr("Marks per round per evening: %1.").arg(said)
                                     : tr("Three-dart average per evening: %1.").arg(said));
}
