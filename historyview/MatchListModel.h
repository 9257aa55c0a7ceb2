// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ListedMatch.h"
#include "MatchListing.h"

#include <QAbstractTableModel>
#include <QList>
#include <optional>

class HistoryQueries;
class QueryThread;

// The saved matches, a row each, as the history window lists them: when
// each began in the player's own time and way of writing dates, its game,
// its players, its options in short, its result and each player's average
// (for Cricket, marks per round).
// Names are data, shown as the text they are.
//
// The rows are read a page at a time as the view scrolls to them, sorted
// and narrowed by the queries, so opening and each key of the filter cost
// a page whatever the size of the history; how many there are in all is
// counted on a thread of its own. Newest or oldest first, a page comes from
// the index on the start at once; in any other order every match is sorted
// for it, so its pages are read on that thread too, the rows shown staying
// as they were until the new ones come.
class MatchListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        DateColumn,
        GameColumn,
        PlayersColumn,
        OptionsColumn,
        ResultColumn,
        AveragesColumn,
        ColumnCount
    };
    enum Role
    {
        IdRole = Qt::UserRole + 1
    };

    // counter may be null: the total is then counted here.
    MatchListModel(HistoryQueries& queries, QueryThread* counter, QObject* parent = nullptr);

    // Reads the first page again, as sorted and narrowed; false with
    // error() saying why.
    bool reload();
    // Narrows the list to the matches of the players whose names hold what
    // is typed, accents and case aside; empty, every match.
    bool setFilter(const QString& typed);
    // Every row of the listing at once, for saving the list whole.
    bool loadAll();
    void setListing(const MatchListing& listing) { listing_ = listing; }
    const MatchListing& listing() const { return listing_; }
    void setPageSize(int rows) { pageSize_ = qMax(1, rows); }
    QString error() const { return error_; }

    // Whether rows asked for are being read on the thread.
    bool reading() const { return reading_; }
    // How many matches the list holds in all, once known.
    std::optional<qint64> total() const { return total_; }
    // Whether the total is being counted on the thread.
    bool counting() const { return counting_; }
    const MatchSummary& match(int row) const { return matches_.at(row).match; }
    // The rows read so far.
    const QList<ListedMatch>& rows() const { return matches_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void totalChanged();
    // Rows read on the thread are in.
    void listed();
    // A read after the first page failed; the list stays as it was.
    void failed(const QString& error);

private:
    struct Page
    {
        std::optional<QList<ListedMatch>> rows;
        QString error;
    };
    bool narrow();
    void count();
    // Whether the listing's pages are read on the thread.
    bool readsAside() const;
    void readAside(int offset);
    void take(int offset, const QList<ListedMatch>& rows);

    HistoryQueries& queries_;
    QueryThread* counter_ = nullptr;
    MatchListing listing_;
    QString typed_;
    QList<ListedMatch> matches_;
    bool loaded_ = false;
    bool more_ = false;
    int pageSize_ = 200;
    std::optional<qint64> total_;
    int countSerial_ = 0;
    bool counting_ = false;
    int readSerial_ = 0; // the listing's, so a page of an earlier one is dropped
    bool reading_ = false;
    QString error_;
};
