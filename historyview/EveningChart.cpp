// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "EveningChart.h"

#include "Language.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

// Draws evenings as points joined by a line, over a date axis and an average axis. The constructor
// builds the parts once and shows an empty chart; setEvenings() then replaces the points, fits
// both axes and renews the spoken description, so it can be called again for other dates. Days are
// placed by position(), at their local start in milliseconds, the measure the date axis uses.
EveningChart::EveningChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("eveningChart"));
    setAccessibleName(tr("Average per evening"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::TabFocus);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setTitle(tr("Three-dart average per evening"));
    line_ = new QLineSeries(chart);
    line_->setName(tr("Average"));
    line_->setPointsVisible(true);
    chart->addSeries(line_);
    dayAxis_ = new QDateTimeAxis(chart);
    dayAxis_->setTitleText(tr("Evening"));
    averageAxis_ = new QValueAxis(chart);
    averageAxis_->setTitleText(tr("Average"));
    averageAxis_->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(dayAxis_, Qt::AlignBottom);
    chart->addAxis(averageAxis_, Qt::AlignLeft);
    // A series can be attached only to axes already added to the chart.
    line_->attachAxis(dayAxis_);
    line_->attachAxis(averageAxis_);
    setChart(chart);
    setEvenings({});
}

qreal EveningChart::position(QDate day)
{
    return static_cast<qreal>(day.startOfDay().toMSecsSinceEpoch());
}

void EveningChart::setEvenings(const QList<EveningAverage>& evenings)
{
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
    // The ends are taken from the first and last entries, so the evenings must come in date order.
    const QDate last = evenings.isEmpty() ? first : evenings.constLast().day;
    dayAxis_->setRange(first.addDays(-1).startOfDay(), last.addDays(1).startOfDay());
    // Months over a long span, days over a short one, so every label is whole.
    const qint64 span = first.daysTo(last) + 2;
    dayAxis_->setFormat(span > 92 ? QStringLiteral("MMM yyyy") : QStringLiteral("d MMM"));
    // One evening gives a span of 2 and so 3 ticks, one a day; from a span of 4 on there are 5.
    dayAxis_->setTickCount(static_cast<int>(qBound(qint64(2), span + 1, qint64(5))));
    // Rounds up to a full ten: 61.3 gives 70, 60 stays 60. With no evenings the axis still reaches
    // 10.
    averageAxis_->setRange(0, qMax(10.0, std::ceil(highest / 10.0) * 10.0));

    setAccessibleDescription(
        evenings.isEmpty()
            ? tr("No evenings in the dates chosen.")
            : tr("Three-dart average per evening: %1.").arg(spoken.join(QStringLiteral("; "))));
}
