// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Every turn of this run's games, one game after the other, one row a turn,
// newest last. A won game ends with a row naming the winner and the darts
// it took. The model changes only the rows that changed, so a view keeps
// its place and a screen reader its cell.
class ScoresheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        GameColumn,
        TurnColumn,
        PlayerColumn,
        DartsColumn,
        ScoreColumn,
        RemainingColumn,
        ColumnCount
    };

    explicit ScoresheetModel(QObject* parent = nullptr);

    // names[0] and names[1] are the players' names as their labels show them.
    void setJournal(const DartJournal& journal, const QString (&names)[2]);

    // Which game of the journal a row belongs to, counted from 0.
    int gameOfRow(int row) const;
    // The row closing a won game, rather than a turn.
    bool isWinRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        int game = 0;
        bool win = false;
        QStringList cells;   // one text a column
        QString spokenDarts; // the darts as a screen reader says them
        bool operator==(const Row&) const = default;
    };

    static QList<Row> rowsOf(const DartJournal& journal, const QString (&names)[2]);

    QList<Row> rows_;
};
