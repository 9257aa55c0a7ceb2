// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ListedMatch.h"

#include <QAbstractTableModel>
#include <QList>

// The matches as the history saves them for a spreadsheet: a row a match,
// its start in local time with the offset from UTC (ISO 8601), its
// players, options and result in the file's own words, then a column for
// each place's name and one for its three-dart average, as many places as
// the most players of any match listed, so each value is a cell of its own.
// The game ("X01", "Cricket") and, for each place, its marks per round in
// Cricket come after those, so a reader of the columns before finds them
// where they were.
class MatchCsvModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MatchCsvModel(QList<ListedMatch> matches, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ListedMatch> matches_;
    int places_ = 1;
};
