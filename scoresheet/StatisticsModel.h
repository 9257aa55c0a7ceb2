// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Scoresheet.h"

#include <QAbstractTableModel>

// Both players' figures for one game: a row a player, named in the row's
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

    // The views hear of the rows and headings that changed, and only those.
    void setGame(const QList<SheetTurn>& turns, const QString (&names)[2]);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    PlayerStatistics stats_[2];
    QString names_[2];
};
