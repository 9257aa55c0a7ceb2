// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketBoard.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// A Cricket marks table: a row a target, a column a player, the marks drawn
// as players write them (a stroke, a cross, a circled cross once closed),
// dead numbers greyed, each player's points under their marks and the turn
// so far below. It shows the facts it is given and asks nothing of the game.
//
// The kinds of table differ only in their colours and in how large a cell
// is; the drawing, the cells' places and what a screen reader hears are
// shared. Player and row indices count from 0; row rows.size() is the
// points row.
class CricketTable : public QWidget
{
    Q_OBJECT

public:
    void setBoard(const CricketBoard& board);
    const CricketBoard& board() const { return board_; }

    int rowCount() const;    // the targets and the points row
    int columnCount() const; // the players

    // Places in the widget, in its own (device-independent) pixels.
    QRect nameCell(int player) const;
    QRect markerCell(int player) const; // the thrower's marker, at the name's start
    QRect targetCell(int row) const;
    QRect markCell(int row, int player) const;
    QRect pointsCell(int player) const;
    QRect column(int player) const; // name, marks and points
    QRect turnLine() const;

    // What the name cell shows: the name, or its start and "…" when it is
    // too wide; the thrower's marker is drawn beside it.
    QString shownName(int player) const;
    QString turnText() const;

    // What a screen reader hears: "Anna, 20: closed", "Bob, 19: two
    // marks", "Anna: 40 points" for the points row.
    QString cellText(int row, int player) const;
    // "Anna, to throw", or the name alone.
    QString columnText(int player) const;
    QString rowText(int row) const;

protected:
    explicit CricketTable(QWidget* parent);

    struct Colours
    {
        QColor ground;
        QColor text;
        QColor deadText;
        QColor deadGround;
        QColor throwerGround;
        QColor throwerFrame;
        QColor lines;
    };
    struct Metrics
    {
        QRect area; // the table's place: names, targets, points and turn line
        int rowHeight = 1;
        int labelWidth = 1;
        int columnWidth = 1;
        QFont font; // points, targets and the turn line; names in bold
    };
    virtual Colours colours() const = 0;
    virtual Metrics metrics() const = 0;

    // The widest name column and points a table must have room for.
    static QString widestPoints() { return QStringLiteral("8888"); }
    // The longest turn line a leg can show, in the language Tolvar speaks.
    static QString widestTurn();

    void paintEvent(QPaintEvent* event) override;

private:
    void paintMark(QPainter& painter, const QRect& cell, int marks, const QColor& colour) const;
    int rowTop(int row) const; // -1 the names, rows.size() the points

    CricketBoard board_;
};
