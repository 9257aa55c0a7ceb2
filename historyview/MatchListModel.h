// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ListedMatch.h"

#include <QAbstractTableModel>
#include <QList>

// The saved matches, a row each, as the history window lists them: when
// each began in the player's own time and way of writing dates, its
// players, its options in short, its result and each player's average.
// Names are data, shown as the text they are.
class MatchListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        DateColumn,
        PlayersColumn,
        OptionsColumn,
        ResultColumn,
        AveragesColumn,
        ColumnCount
    };
    enum Role
    {
        // What a column sorts by: the time, not its text; the best average.
        SortRole = Qt::UserRole + 1,
        // Every player's name, a line each, for the filter.
        NamesRole,
        IdRole
    };

    explicit MatchListModel(QObject* parent = nullptr);

    void setMatches(const QList<ListedMatch>& matches);
    const MatchSummary& match(int row) const { return matches_.at(row).match; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ListedMatch> matches_;
};
