// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "PlayerTotals.h"

#include <QAbstractTableModel>

// A player's figures over a date range, a row a figure: its name in the
// row's heading and its value in the one column, so a screen reader reads
// each as a pair.
class PlayerFiguresModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Row
    {
        MatchesRow,
        MatchesWonRow,
        MatchesLostRow,
        LegsWonRow,
        LegsLostRow,
        AverageRow,
        First9Row,
        CheckoutRow,
        HighestCheckoutRow,
        BestLegRow,
        TonsRow,
        Tons140Row,
        Max180Row,
        RowCount
    };

    explicit PlayerFiguresModel(QObject* parent = nullptr);

    void setTotals(const PlayerTotals& totals);
    const PlayerTotals& totals() const { return totals_; }
    // A figure as shown.
    QString text(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    PlayerTotals totals_;
};
