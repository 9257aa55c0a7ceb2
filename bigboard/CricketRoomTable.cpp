// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketRoomTable.h"

#include "CricketPhrases.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// As the big scoreboard's: light on dark, the thrower in amber.
const QColor kGround(0x10, 0x10, 0x10);
const QColor kText(0xf5, 0xf5, 0xf5);
const QColor kDeadText(0x6a, 0x6a, 0x6a);
const QColor kDeadGround(0x1c, 0x1c, 0x1c);
const QColor kThrowerGround(0x2a, 0x24, 0x12);
const QColor kThrower(0xff, 0xd5, 0x4a);
const QColor kLines(0x55, 0x55, 0x55);

// A label column as wide as this share of a player's column, at the least.
constexpr double kLabelShare = 0.8;
// A player's column no wider than this many rows: wider reads no better.
constexpr double kWidestColumn = 3.0;
constexpr double kMarginShare = 0.02;
// The smallest row that still draws a mark a room can tell apart.
constexpr int kSmallestRow = 20;

// The widest text of a line at pixels, bold or not.
int widest(QFont font, int pixels, const QStringList& texts)
{
    font.setPixelSize(std::max(1, pixels));
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

} // namespace

CricketRoomTable::CricketRoomTable(QWidget* parent) : CricketTable(parent)
{
    setObjectName(QStringLiteral("cricketRoom"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CricketTable::Colours CricketRoomTable::colours() const
{
    return {kGround, kText, kDeadText, kDeadGround, kThrowerGround, kThrower, kLines};
}

CricketTable::Metrics CricketRoomTable::metrics() const
{
    Metrics m;
    const int players = std::max(1, columnCount());
    const int lines = rowCount() + 2;
    const int margin = int(std::min(width(), height()) * kMarginShare) + 1;
    const QSize room = size() - QSize(2 * margin, 2 * margin);
    m.rowHeight = std::max(6, room.height() / lines);
    m.columnWidth = std::max(
        6, std::min(int(room.width() / (players + kLabelShare)), int(m.rowHeight * kWidestColumn)));

    // The text as large as a row allows, then smaller until the labels,
    // the widest points and the turn line fit their places.
    QFont font = this->font();
    font.setBold(true);
    const int pad = std::max(2, m.rowHeight / 6);
    const QStringList labels{QStringLiteral("20"), rowText(rowCount() - 1), cricketTargetName(25)};
    int pixels = std::max(1, int(m.rowHeight * 0.5));
    auto labelWidth = [&](int px) { return widest(font, px, labels) + 2 * pad + 2; };
    while (pixels > 1 && (widest(font, pixels, {widestPoints()}) + 2 * pad > m.columnWidth ||
                          labelWidth(pixels) > std::max(int(m.columnWidth * kLabelShare),
                                                        room.width() - players * m.columnWidth)))
        --pixels;
    m.labelWidth = std::max(int(m.columnWidth * kLabelShare), labelWidth(pixels));
    const QString turn = widestTurn();
    QFont plain = this->font();
    const int tableWidth = m.labelWidth + players * m.columnWidth;
    while (pixels > 1 && widest(plain, pixels, {turn}) + 2 * pad + 2 > tableWidth)
        --pixels;
    m.font = this->font();
    m.font.setPixelSize(pixels);
    // The table in the middle of the room it has.
    m.area = QRect(margin + std::max(0, (room.width() - tableWidth) / 2),
                   margin + std::max(0, (room.height() - lines * m.rowHeight) / 2), tableWidth,
                   lines * m.rowHeight);
    return m;
}

QSize CricketRoomTable::sizeHint() const
{
    return QSize(960, 540);
}

QSize CricketRoomTable::minimumSizeHint() const
{
    const int players = std::max(1, columnCount());
    const int lines = rowCount() + 2;
    // Rows of kSmallestRow and columns twice as wide, with the margin on
    // every side.
    const QSize table(int((players + kLabelShare) * 2 * kSmallestRow), lines * kSmallestRow);
    const int margin = int(std::min(table.width(), table.height()) * kMarginShare) + 2;
    return table.grownBy(QMargins(margin, margin, margin, margin)).expandedTo(QSize(320, 180));
}
