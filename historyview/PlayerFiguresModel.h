// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "PlayerTotals.h"

#include <QAbstractTableModel>

// A player's figures over a date range, a row a figure: its name in the
// row's heading and its value in the one column, so a screen reader reads
// each as a pair. The rows are those of the game shown: X01's, or
// Cricket's own.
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
    enum CricketRow
    {
        CricketMatchesRow,
        CricketMatchesWonRow,
        CricketMatchesLostRow,
        CricketLegsWonRow,
        CricketLegsLostRow,
        MarksPerRoundRow,
        Marks5Row,
        Marks6Row,
        Marks7Row,
        Marks8Row,
        Marks9Row,
        DartsToCloseRow,
        CricketRowCount
    };

    explicit PlayerFiguresModel(QObject* parent = nullptr);

    // X01's figures, shown in X01's rows.
    void setTotals(const PlayerTotals& totals);
    const PlayerTotals& totals() const { return totals_; }
    // Cricket's figures, shown in Cricket's rows.
    void setCricketTotals(const CricketTotals& totals);
    const CricketTotals& cricketTotals() const { return cricket_; }
    bool showsCricket() const { return shown_ == Shown::Cricket; }
    // The figures of a game of the general table, in that game's rows
    // (GameStatistics).
    void setGameTotals(const QString& variant, const GameTotals& totals);
    const GameTotals& gameTotals() const { return game_; }
    // The registry id of the game shown in the general table's rows; empty
    // for X01 or Cricket.
    QString gameShown() const { return shown_ == Shown::Game ? variant_ : QString(); }
    // A figure as shown, of the rows of the game shown.
    QString text(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    enum class Shown
    {
        X01,
        Cricket,
        Game
    };
    void show(Shown shown, const QString& variant = {});
    QString cricketText(int row) const;
    QString gameText(int row) const;

    PlayerTotals totals_;
    CricketTotals cricket_;
    GameTotals game_;
    QString variant_;
    Shown shown_ = Shown::X01;
};
