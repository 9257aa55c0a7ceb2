// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketMarksTable.h"

#include "CricketPhrases.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QColor mixed(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

} // namespace

CricketMarksTable::CricketMarksTable(QWidget* parent) : CricketTable(parent)
{
    setObjectName(QStringLiteral("cricketMarks"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

CricketTable::Colours CricketMarksTable::colours() const
{
    const QPalette& p = palette();
    const QColor ground = p.color(QPalette::Base);
    const QColor text = p.color(QPalette::Text);
    const QColor highlight = p.color(QPalette::Highlight);
    return {ground,
            text,
            mixed(text, ground, 0.6),
            mixed(ground, p.color(QPalette::Mid), 0.35),
            mixed(ground, highlight, 0.15),
            highlight,
            p.color(QPalette::Mid)};
}

CricketTable::Metrics CricketMarksTable::metrics() const
{
    return metricsAt(width());
}

CricketTable::Metrics CricketMarksTable::metricsAt(int available) const
{
    Metrics m;
    m.font = font();
    QFont boldFont = m.font;
    boldFont.setBold(true);
    const QFontMetrics plain(m.font);
    const QFontMetrics bold(boldFont);
    // A mark as tall as two lines of text reads across a room; the cell
    // keeps a sixth of that free on each side.
    m.rowHeight = int(std::ceil(bold.height() * 1.6));
    const int pad = std::max(2, m.rowHeight / 6);
    const int margin = pad;
    const int labelText = std::max({bold.horizontalAdvance(QStringLiteral("20")),
                                    bold.horizontalAdvance(rowText(rowCount() - 1)),
                                    bold.horizontalAdvance(cricketTargetName(25))});
    m.labelWidth = labelText + 2 * pad + 2;
    // At the narrowest a column holds a whole mark, the widest points and
    // three characters of a name beside the marker; at ease it has room for
    // eight and, with the others, for the turn line.
    const int players = std::max(1, columnCount());
    const int marker = bold.horizontalAdvance(QStringLiteral("\u25B6")) + 3 * pad;
    const int narrowest = std::max(
        {bold.horizontalAdvance(widestPoints()) + 2 * pad, m.rowHeight + 2 * pad,
         marker + bold.averageCharWidth() * 3 + bold.horizontalAdvance(QStringLiteral("\u2026"))});
    int comfortable = std::max(narrowest, marker + bold.averageCharWidth() * 8);
    const int turn = plain.horizontalAdvance(widestTurn()) + 2 * pad + 2;
    if (m.labelWidth + players * comfortable < turn)
        comfortable = (turn - m.labelWidth + players - 1) / players;
    m.columnWidth =
        std::clamp((available - 2 * margin - m.labelWidth) / players, narrowest, comfortable);
    m.area = QRect(margin, margin, m.labelWidth + players * m.columnWidth,
                   (rowCount() + 2) * m.rowHeight);
    return m;
}

QSize CricketMarksTable::sizeHint() const
{
    const Metrics m = metricsAt(std::numeric_limits<int>::max() / 2);
    return QSize(m.area.right() + 1 + m.area.left(), m.area.bottom() + 1 + m.area.top());
}

QSize CricketMarksTable::minimumSizeHint() const
{
    const Metrics m = metricsAt(0);
    return QSize(m.area.right() + 1 + m.area.left(), m.area.bottom() + 1 + m.area.top());
}
