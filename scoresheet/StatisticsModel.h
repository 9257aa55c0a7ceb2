// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketFigures.h"
#include "Scoresheet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Each player's figures for one game, or one leg of it: a row a player,
// named in the row's header, and a column a figure; X01's, or Cricket's for
// a game of Cricket.
class StatisticsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        DartsColumn,
        PointsColumn,
        AverageColumn,
        BestTurnColumn,
        Turns100To139Column,
        Turns140To179Column,
        Turns180Column,
        // A match of more than one leg has these too; a game of one leg
        // keeps to the figures above, which fit the window as it is.
        First9Column,
        CheckoutColumn,
        HighestCheckoutColumn,
        BestLegColumn,
        ColumnCount
    };

    // A game of Cricket's columns.
    enum CricketColumn
    {
        CricketDartsColumn,
        MarksColumn,
        MarksPerRoundColumn,
        FiveMarksColumn, // then 6, 7 and 8
        NineMarksColumn = FiveMarksColumn + 4,
        DartsToCloseColumn,
        CricketPointsColumn,
        CricketColumnCount
    };

    explicit StatisticsModel(QObject* parent = nullptr);

    // names holds one name a player, and so gives the rows; manyLegs gives
    // the match's figures their columns. The views hear of the rows, columns
    // and headings that changed, came or went, and only those.
    void setGame(const QList<SheetTurn>& turns, const QStringList& names, bool manyLegs = false);
    // A game of Cricket's figures, a player each, named by names. Going from
    // one kind of game to the other resets the model.
    void setCricket(const QList<CricketFigures>& figures, const QStringList& names);
    bool showsCricket() const { return cricketShown_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant cricketData(const QModelIndex& index, int role) const;
    QVariant cricketHeader(int section, int role) const;

    QList<PlayerStatistics> stats_; // one a row
    QList<CricketFigures> cricket_; // one a row, while a game of Cricket is shown
    bool cricketShown_ = false;
    QStringList names_;
    bool manyLegs_ = false;
};
