// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

// What both marks tables must show, read from their pixels: each check
// returns why the picture is wrong, or nothing when it is right.

#include "CricketSettings.h"
#include "CricketTable.h"

#include <QHash>
#include <QImage>
#include <QStringList>

#include <algorithm>

namespace cricketchecks {

inline const QStringList kNames{QStringLiteral("Anna"),  QStringLiteral("Bob"),
                                QStringLiteral("Carol"), QStringLiteral("Dave"),
                                QStringLiteral("Eve"),   QStringLiteral("Frank"),
                                QStringLiteral("Gina"),  QStringLiteral("Hugo")};

// A board with nothing marked yet, nobody throwing.
inline CricketBoard emptyBoard(int players, CricketNumbers numbers)
{
    CricketSettings settings;
    settings.numbers = numbers;
    CricketBoard board;
    for (qint16 target : settings.targets()) {
        CricketBoard::Row row;
        row.target = target;
        row.marks.fill(0, players);
        board.rows.append(row);
    }
    for (int p = 0; p < players; ++p) {
        CricketBoard::Column column;
        column.name = kNames.at(p);
        board.players.append(column);
    }
    return board;
}

inline QImage paint(CricketTable& table, const CricketBoard& board, qreal ratio)
{
    table.setBoard(board);
    QImage image(table.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    table.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

inline QRect device(const QRect& logical, qreal ratio)
{
    return QRect(int(logical.x() * ratio), int(logical.y() * ratio), int(logical.width() * ratio),
                 int(logical.height() * ratio));
}

// Where two pictures differ, in the pictures' pixels.
inline QRect changed(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (la[x] != lb[x])
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The colour most of area has: the cell's ground.
inline QRgb groundOf(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    return ground;
}

// Pixels of area that differ from its ground.
inline int inkAgainstMost(const QImage& image, const QRect& area)
{
    const QRgb ground = groundOf(image, area);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != ground;
    return count;
}

// The strongest difference of lightness from the cell's ground.
inline int contrast(const QImage& image, const QRect& area)
{
    const int ground = qGray(groundOf(image, area));
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, std::abs(qGray(image.pixel(x, y)) - ground));
    return most;
}

inline QString inside(const QRect& ink, const QRect& cell, const QString& what)
{
    if (ink.isEmpty())
        return what + QStringLiteral(": no ink");
    if (!cell.contains(ink))
        return QStringLiteral("%1: ink at %2,%3 %4x%5 outside its cell %6,%7 %8x%9")
            .arg(what)
            .arg(ink.x())
            .arg(ink.y())
            .arg(ink.width())
            .arg(ink.height())
            .arg(cell.x())
            .arg(cell.y())
            .arg(cell.width())
            .arg(cell.height());
    return {};
}

// Each of 1, 2 and 3 marks inside its cell, clear of the cell's edges, at
// least half the cell's height tall, and each more ink than the one before.
inline QString marksInCells(CricketTable& table, const CricketBoard& empty, qreal ratio)
{
    const QImage base = paint(table, empty, ratio);
    const int lastRow = int(empty.rows.size()) - 1;
    const int lastPlayer = int(empty.players.size()) - 1;
    for (const auto& [row, player] : {std::pair{0, 0}, std::pair{lastRow, lastPlayer},
                                      std::pair{lastRow / 2, lastPlayer / 2}}) {
        const QRect cell = device(table.markCell(row, player), ratio).adjusted(1, 1, -1, -1);
        QList<QImage> cells;
        int before = 0;
        for (int marks = 1; marks <= 3; ++marks) {
            CricketBoard board = empty;
            board.rows[row].marks[player] = qint16(marks);
            const QImage image = paint(table, board, ratio);
            const QString what = QStringLiteral("%1 marks on row %2 of player %3")
                                     .arg(marks)
                                     .arg(row)
                                     .arg(player + 1);
            const QRect drawn = changed(base, image);
            if (const QString fault = inside(drawn, cell, what); !fault.isEmpty())
                return fault;
            if (drawn.height() * 2 < cell.height())
                return what + QStringLiteral(": %1 pixels tall in a cell of %2")
                                  .arg(drawn.height())
                                  .arg(cell.height());
            const int amount = inkAgainstMost(image, cell);
            if (amount <= before)
                return what + QStringLiteral(": no more ink than one mark fewer");
            before = amount;
            cells.append(image.copy(cell));
        }
        if (cells.at(0) == cells.at(1) || cells.at(1) == cells.at(2) || cells.at(0) == cells.at(2))
            return QStringLiteral("1, 2 and 3 marks not told apart");
    }
    return {};
}

// A dead row's marks and target drawn fainter than a live row's.
inline QString deadRowsGreyer(CricketTable& table, const CricketBoard& empty, qreal ratio)
{
    CricketBoard board = empty;
    board.rows[0].marks.fill(3);
    board.rows[0].dead = true;
    board.rows[1].marks[0] = 3;
    const QImage image = paint(table, board, ratio);
    const int deadMark = contrast(image, device(table.markCell(0, 0), ratio));
    const int liveMark = contrast(image, device(table.markCell(1, 0), ratio));
    const int deadTarget = contrast(image, device(table.targetCell(0), ratio));
    const int liveTarget = contrast(image, device(table.targetCell(1), ratio));
    if (deadMark * 4 > liveMark * 3 || deadTarget * 4 > liveTarget * 3)
        return QStringLiteral("dead row not greyer: marks %1 against %2, target %3 against %4")
            .arg(deadMark)
            .arg(liveMark)
            .arg(deadTarget)
            .arg(liveTarget);
    return {};
}

inline QImage grey(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

// The thrower's column changes in lightness, not in colour alone: at its
// name (the marker) and down its edges (the frame), and nowhere else.
inline QString throwerMarked(CricketTable& table, const CricketBoard& empty, qreal ratio)
{
    const QImage base = grey(paint(table, empty, ratio));
    for (int p : {0, int(empty.players.size()) - 1}) {
        CricketBoard board = empty;
        board.players[p].throwing = true;
        const QImage image = grey(paint(table, board, ratio));
        const QString what = QStringLiteral("player %1 to throw").arg(p + 1);
        const QRect column = device(table.column(p), ratio);
        if (const QString fault = inside(changed(base, image), column, what); !fault.isEmpty())
            return fault;
        const QRect cell = device(table.markerCell(p), ratio);
        const QRect marker = cell.adjusted(0, cell.height() / 4, 0, -cell.height() / 4);
        if (inkAgainstMost(image, marker) == 0 || inkAgainstMost(base, marker) != 0)
            return what + QStringLiteral(": the name is not marked");
        const QPoint edge(column.left(), column.center().y());
        const QPoint within = edge + QPoint(column.width() / 8, 0);
        if (std::abs(qGray(image.pixel(edge)) - qGray(image.pixel(within))) < 40)
            return what + QStringLiteral(": the column is not framed");
    }
    return {};
}

// The fullest board there is: the longest names, every mark, the widest
// points and turn line.
inline CricketBoard fullBoard(int players, CricketNumbers numbers)
{
    CricketBoard board = emptyBoard(players, numbers);
    for (CricketBoard::Row& row : board.rows)
        row.marks.fill(3);
    for (CricketBoard::Column& column : board.players) {
        column.name = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW");
        column.points = 8888;
    }
    board.players.last().throwing = true;
    board.round = 88;
    board.turnMarks = 8;
    board.turnPoints = 888;
    return board;
}

// Every text inside its cell, and the whole table inside the widget with
// nothing reaching its edge.
inline QString nothingClipped(CricketTable& table, const CricketBoard& full, qreal ratio)
{
    const QImage image = paint(table, full, ratio);
    for (int p = 0; p < full.players.size(); ++p) {
        CricketBoard without = full;
        without.players[p].name.clear();
        QString fault = inside(changed(paint(table, without, ratio), image),
                               device(table.nameCell(p), ratio), QStringLiteral("name"));
        if (!fault.isEmpty())
            return fault;
        without = full;
        without.players[p].points = 0;
        fault = inside(changed(paint(table, without, ratio), image),
                       device(table.pointsCell(p), ratio), QStringLiteral("points"));
        if (!fault.isEmpty())
            return fault;
    }
    CricketBoard start = full;
    start.round = 1;
    start.turnMarks = 0;
    start.turnPoints = 0;
    if (const QString fault = inside(changed(paint(table, start, ratio), image),
                                     device(table.turnLine(), ratio), QStringLiteral("turn line"));
        !fault.isEmpty())
        return fault;
    const QRect whole(QPoint(0, 0), table.size());
    for (const QRect& part : {table.column(int(full.players.size()) - 1), table.turnLine(),
                              table.targetCell(int(full.rows.size()))})
        if (!whole.adjusted(1, 1, -1, -1).contains(part))
            return QStringLiteral("the table runs past the widget's edge");
    const QColor ground = image.pixelColor(0, 0);
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, image.height() - 1) != ground || image.pixelColor(x, 0) != ground)
            return QStringLiteral("ink on the widget's edge");
    return {};
}

} // namespace cricketchecks
