// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Scoresheet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Each player's figures for one game: a row a player, named in the row's
// header, and a column a figure.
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
        ColumnCount
    };

    explicit StatisticsModel(QObject* parent = nullptr);

    // names holds one name a player, and so gives the rows. The views hear
    // of the rows and headings that changed, came or went, and only those.
    void setGame(const QList<SheetTurn>& turns, const QStringList& names);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<PlayerStatistics> stats_; // one a row
    QStringList names_;
};
