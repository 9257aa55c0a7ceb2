// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchReport.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

// A match's summary as the room sees it on the big scoreboard: who won, a
// nine-dart leg named, and a table of the figures with a column for each
// player, every text of the table at one size, the largest the page
// allows. Where the page's shape gives larger text so, the players'
// columns go into blocks one under another, each with the figures' names.
// It only shows what it is given.
class BigBoardSummary : public QWidget
{
    Q_OBJECT

public:
    explicit BigBoardSummary(QWidget* parent = nullptr);

    // Shows summary from now on.
    void setSummary(const MatchReport& summary);

    QLabel* headingLabel() const { return heading_; }
    // The nine-dart legs thrown, hidden when there were none.
    QLabel* nineDartLabel() const { return nine_; }
    // Player from 1, row from 0 in the order of rowNames.
    QLabel* nameLabel(int player) const;
    QLabel* figureLabel(int player, int row) const;
    // The figure's name beside the player's column.
    QLabel* rowLabel(int player, int row) const;
    // The players side by side in each block.
    int columnsPerBlock() const { return columns_; }

    // The figures' names as shown, by row: "Three-dart average", ...
    QStringList rowNames() const { return rows_; }
    // A player's figures, in the order of rowNames.
    QStringList columnTexts(qsizetype player) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widths and heights of the table at a size of text.
    struct Measure
    {
        int label = 0;  // the figures' names
        int column = 0; // each player's
        int line = 0;
        int gap = 0; // between columns, and half of it between blocks
    };

    QLabel* newLabel(const QString& objectName, Qt::Alignment alignment);
    Measure measure(int pixels) const;
    QSize tableSize(const Measure& m, int columns) const;
    void layOut();

    MatchReport summary_;
    QStringList rows_;
    QLabel* heading_ = nullptr;
    QLabel* nine_ = nullptr;
    QList<QLabel*> names_;            // a player each
    QList<QList<QLabel*>> figures_;   // a player each, a row each
    QList<QList<QLabel*>> rowLabels_; // a block each, a row each
    int columns_ = 1;
};
