// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketTable.h"

#include "CricketPhrases.h"
#include "CricketTableAccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QString kMarker = QStringLiteral("\u25B6");

// Space between a cell's edge and its ink.
int padding(int rowHeight)
{
    return std::max(2, rowHeight / 6);
}

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

CricketTable::CricketTable(QWidget* parent) : QWidget(parent)
{
    installCricketTableAccessible();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CricketTable::setBoard(const CricketBoard& board)
{
    if (board == board_)
        return;
    const bool resized =
        board.rows.size() != board_.rows.size() || board.players.size() != board_.players.size();
    board_ = board;
    if (resized)
        updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(this,
                                                 QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&changed);
    }
}

int CricketTable::rowCount() const
{
    return int(board_.rows.size()) + 1;
}

int CricketTable::columnCount() const
{
    return int(board_.players.size());
}

int CricketTable::rowTop(int row) const
{
    const Metrics m = metrics();
    return m.area.top() + (row + 1) * m.rowHeight;
}

QRect CricketTable::nameCell(int player) const
{
    const Metrics m = metrics();
    return QRect(m.area.left() + m.labelWidth + player * m.columnWidth, rowTop(-1), m.columnWidth,
                 m.rowHeight);
}

QRect CricketTable::markerCell(int player) const
{
    const Metrics m = metrics();
    const int pad = padding(m.rowHeight);
    const QRect cell = nameCell(player);
    return QRect(cell.left() + pad, cell.top(),
                 QFontMetrics(bold(m.font)).horizontalAdvance(kMarker), cell.height());
}

QRect CricketTable::targetCell(int row) const
{
    const Metrics m = metrics();
    return QRect(m.area.left(), rowTop(row), m.labelWidth, m.rowHeight);
}

QRect CricketTable::markCell(int row, int player) const
{
    const Metrics m = metrics();
    return QRect(m.area.left() + m.labelWidth + player * m.columnWidth, rowTop(row), m.columnWidth,
                 m.rowHeight);
}

QRect CricketTable::pointsCell(int player) const
{
    return markCell(int(board_.rows.size()), player);
}

QRect CricketTable::column(int player) const
{
    return nameCell(player).united(pointsCell(player));
}

QRect CricketTable::turnLine() const
{
    const Metrics m = metrics();
    return QRect(m.area.left(), rowTop(int(board_.rows.size()) + 1),
                 m.labelWidth + std::max(1, columnCount()) * m.columnWidth, m.rowHeight);
}

QString CricketTable::shownName(int player) const
{
    const Metrics m = metrics();
    const QFontMetrics metrics(bold(m.font));
    const int pad = padding(m.rowHeight);
    const int room = m.columnWidth - 3 * pad - metrics.horizontalAdvance(kMarker);
    return metrics.elidedText(board_.players.at(player).name, Qt::ElideRight, std::max(0, room));
}

namespace {

QString turnLineText(int round, int marks, int points)
{
    // Points come in tens and more, so only a mark can be one.
    if (marks == 1)
        return CricketTable::tr("Round %1 \u2013 this turn: 1 mark, %2 points")
            .arg(round)
            .arg(points);
    return CricketTable::tr("Round %1 \u2013 this turn: %2 marks, %3 points")
        .arg(round)
        .arg(marks)
        .arg(points);
}

} // namespace

QString CricketTable::turnText() const
{
    if (board_.over)
        return tr("Round %1").arg(board_.round);
    return turnLineText(board_.round, board_.turnMarks, board_.turnPoints);
}

QString CricketTable::widestTurn()
{
    return turnLineText(88, 8, 888);
}

QString CricketTable::rowText(int row) const
{
    if (row == int(board_.rows.size()))
        return tr("Points");
    return cricketTargetName(board_.rows.at(row).target);
}

QString CricketTable::columnText(int player) const
{
    const CricketBoard::Column& column = board_.players.at(player);
    return column.throwing ? tr("%1, to throw").arg(column.name) : column.name;
}

QString CricketTable::cellText(int row, int player) const
{
    const CricketBoard::Column& column = board_.players.at(player);
    if (row == int(board_.rows.size()))
        return tr("%1: %2 points").arg(column.name).arg(column.points);
    const CricketBoard::Row& target = board_.rows.at(row);
    QString marks;
    switch (target.marks.value(player)) {
    case 0:
        marks = tr("no marks");
        break;
    case 1:
        marks = tr("one mark");
        break;
    case 2:
        marks = tr("two marks");
        break;
    default:
        marks = tr("closed");
        break;
    }
    if (target.dead)
        marks = tr("%1, dead").arg(marks);
    return tr("%1, %2: %3").arg(column.name, cricketTargetName(target.target), marks);
}

void CricketTable::paintMark(QPainter& painter, const QRect& cell, int marks,
                             const QColor& colour) const
{
    if (marks <= 0)
        return;
    const int pad = padding(cell.height());
    const int side = std::min(cell.width(), cell.height()) - 2 * pad;
    const qreal stroke = std::max(1.5, side / 9.0);
    // The pen's half width stays inside the square, the circle's too.
    const QRectF square(cell.center().x() - side / 2.0 + 0.5, cell.center().y() - side / 2.0 + 0.5,
                        side, side);
    const QRectF inner = square.adjusted(stroke, stroke, -stroke, -stroke);
    const qreal inset = marks >= 3 ? inner.width() * 0.2 : 0;
    const QRectF cross = inner.adjusted(inset, inset, -inset, -inset);
    QPen pen(colour, stroke, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(cross.bottomLeft(), cross.topRight());
    if (marks >= 2)
        painter.drawLine(cross.topLeft(), cross.bottomRight());
    if (marks >= 3)
        painter.drawEllipse(square.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
}

void CricketTable::paintEvent(QPaintEvent*)
{
    const Colours c = colours();
    const Metrics m = metrics();
    QPainter painter(this);
    painter.fillRect(rect(), c.ground);
    painter.setRenderHint(QPainter::Antialiasing);
    const int pad = padding(m.rowHeight);
    const int rows = int(board_.rows.size());
    const QFont boldFont = bold(m.font);
    const int frame = std::max(2, m.rowHeight / 14);

    for (int p = 0; p < columnCount(); ++p)
        if (board_.players.at(p).throwing)
            painter.fillRect(column(p), c.throwerGround);
    for (int r = 0; r < rows; ++r)
        if (board_.rows.at(r).dead)
            painter.fillRect(targetCell(r).united(markCell(r, std::max(0, columnCount() - 1))),
                             c.deadGround);

    // A rule under the names and above the points.
    painter.setPen(QPen(c.lines, 1));
    const int right = m.area.left() + m.labelWidth + columnCount() * m.columnWidth;
    for (int r : {0, rows}) {
        const int y = rowTop(r);
        painter.drawLine(QPointF(m.area.left(), y + 0.5), QPointF(right, y + 0.5));
    }

    painter.setFont(boldFont);
    for (int p = 0; p < columnCount(); ++p) {
        const CricketBoard::Column& player = board_.players.at(p);
        painter.setPen(c.text);
        const QRect marker = markerCell(p);
        if (player.throwing)
            painter.drawText(marker, Qt::AlignCenter, kMarker);
        const QRect nameArea(marker.right() + 1 + pad, marker.top(),
                             nameCell(p).right() - pad - marker.right() - pad, marker.height());
        painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter, shownName(p));
        painter.drawText(pointsCell(p), Qt::AlignCenter, QString::number(player.points));
    }
    for (int r = 0; r < rows; ++r) {
        const CricketBoard::Row& row = board_.rows.at(r);
        const QColor ink = row.dead ? c.deadText : c.text;
        painter.setFont(boldFont);
        painter.setPen(ink);
        painter.drawText(targetCell(r).adjusted(pad, 0, -pad, 0), Qt::AlignCenter, rowText(r));
        for (int p = 0; p < columnCount(); ++p)
            paintMark(painter, markCell(r, p), row.marks.value(p), ink);
    }
    painter.setFont(boldFont);
    painter.setPen(c.text);
    painter.drawText(targetCell(rows).adjusted(pad, 0, -pad, 0), Qt::AlignCenter, rowText(rows));
    painter.setFont(m.font);
    painter.setPen(c.text);
    painter.drawText(
        turnLine().adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(m.font).elidedText(turnText(), Qt::ElideRight, turnLine().width() - 2 * pad));

    // The thrower's frame, drawn last so that nothing covers it.
    for (int p = 0; p < columnCount(); ++p)
        if (board_.players.at(p).throwing) {
            painter.setPen(
                QPen(c.throwerFrame, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawRect(
                QRectF(column(p)).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
        }
}
