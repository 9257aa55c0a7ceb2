// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchListModel.h"

#include "HistoryQueries.h"
#include "MatchText.h"
#include "QueryThread.h"

#include <QLocale>

namespace {

constexpr const char* kHeadings[] = {
    QT_TRANSLATE_NOOP("MatchListModel", "Date"),    QT_TRANSLATE_NOOP("MatchListModel", "Game"),
    QT_TRANSLATE_NOOP("MatchListModel", "Players"), QT_TRANSLATE_NOOP("MatchListModel", "Options"),
    QT_TRANSLATE_NOOP("MatchListModel", "Result"),  QT_TRANSLATE_NOOP("MatchListModel", "Averages"),
};

} // namespace

MatchListModel::MatchListModel(HistoryQueries& queries, QueryThread* counter, QObject* parent)
    : QAbstractTableModel(parent), queries_(queries), counter_(counter)
{
}

bool MatchListModel::narrow()
{
    if (typed_.isEmpty()) {
        listing_.names.reset();
        return true;
    }
    // The names are read again each time: a match played meanwhile may
    // have brought a new one.
    const std::optional<QStringList> names = queries_.namesHolding(typed_);
    if (!names) {
        error_ = queries_.error();
        return false;
    }
    listing_.names = *names;
    return true;
}

bool MatchListModel::readsAside() const
{
    return counter_ && listing_.order != MatchListing::Order::Date;
}

bool MatchListModel::reload()
{
    loaded_ = true;
    ++readSerial_;
    reading_ = false;
    if (!narrow())
        return false;
    if (readsAside()) {
        readAside(0);
        return true;
    }
    const std::optional<QList<ListedMatch>> page = queries_.matches(listing_, 0, pageSize_);
    if (!page) {
        error_ = queries_.error();
        return false;
    }
    take(0, *page);
    return true;
}

void MatchListModel::readAside(int offset)
{
    reading_ = true;
    const int serial = readSerial_;
    const MatchListing listing = listing_;
    const int rows = pageSize_;
    counter_->run<Page>(
        this,
        [listing, offset, rows](HistoryQueries* queries, const QString& problem) {
            Page page;
            if (!queries) {
                page.error = problem;
                return page;
            }
            page.rows = queries->matches(listing, offset, rows);
            if (!page.rows)
                page.error = queries->error();
            return page;
        },
        [this, serial, offset](const Page& page) {
            if (serial != readSerial_)
                return;
            reading_ = false;
            if (!page.rows) {
                more_ = false;
                error_ = page.error;
                emit failed(error_);
            } else {
                take(offset, *page.rows);
            }
            emit listed();
        });
}

void MatchListModel::take(int offset, const QList<ListedMatch>& rows)
{
    error_.clear();
    if (offset == 0) {
        beginResetModel();
        matches_ = rows;
        more_ = matches_.size() == pageSize_;
        endResetModel();
        count();
        return;
    }
    more_ = rows.size() == pageSize_;
    if (rows.isEmpty())
        return;
    const int first = static_cast<int>(matches_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    matches_ += rows;
    endInsertRows();
}

void MatchListModel::count()
{
    const int serial = ++countSerial_;
    // A list shorter than a page is counted already.
    counting_ = false;
    if (!more_) {
        total_ = matches_.size();
        emit totalChanged();
        return;
    }
    total_.reset();
    counting_ = counter_ != nullptr;
    emit totalChanged();
    if (!counter_) {
        total_ = queries_.countMatches(listing_);
        emit totalChanged();
        return;
    }
    const MatchListing listing = listing_;
    counter_->run<std::optional<qint64>>(
        this,
        [listing](HistoryQueries* queries, const QString&) -> std::optional<qint64> {
            return queries ? queries->countMatches(listing) : std::nullopt;
        },
        [this, serial](const std::optional<qint64>& counted) {
            // Only the count of the list as it is now; one that failed
            // leaves the total unknown, the rows saying why as they are read.
            if (serial != countSerial_)
                return;
            counting_ = false;
            total_ = counted;
            emit totalChanged();
        });
}

bool MatchListModel::setFilter(const QString& typed)
{
    typed_ = typed;
    return reload();
}

bool MatchListModel::loadAll()
{
    loaded_ = true;
    const std::optional<QList<ListedMatch>> all = queries_.matches(listing_, 0, -1);
    if (!all) {
        error_ = queries_.error();
        return false;
    }
    beginResetModel();
    matches_ = *all;
    more_ = false;
    endResetModel();
    total_ = matches_.size();
    emit totalChanged();
    return true;
}

void MatchListModel::sort(int column, Qt::SortOrder order)
{
    static constexpr MatchListing::Order orders[] = {
        MatchListing::Order::Date,    MatchListing::Order::Game,   MatchListing::Order::Players,
        MatchListing::Order::Options, MatchListing::Order::Result, MatchListing::Order::Averages};
    if (column < 0 || column >= ColumnCount)
        return;
    listing_.order = orders[column];
    listing_.descending = order == Qt::DescendingOrder;
    // Before the first reading the order is only kept for it.
    if (loaded_ && !reload())
        emit failed(error_);
}

bool MatchListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && more_ && !reading_;
}

void MatchListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !more_ || reading_)
        return;
    const int offset = static_cast<int>(matches_.size());
    if (readsAside()) {
        readAside(offset);
        return;
    }
    const std::optional<QList<ListedMatch>> page = queries_.matches(listing_, offset, pageSize_);
    if (!page) {
        // Not tried again at every scroll; a reload tries again.
        more_ = false;
        error_ = queries_.error();
        emit failed(error_);
        return;
    }
    take(offset, *page);
}

int MatchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

int MatchListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MatchListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= matches_.size())
        return {};
    const ListedMatch& listed = matches_.at(index.row());
    const MatchSummary& match = listed.match;
    if (role == IdRole)
        return match.id;
    const int column = index.column();
    // A long name is cut short in the list: the whole text is a tooltip.
    if (role == Qt::ToolTipRole && column != DateColumn && column != OptionsColumn)
        return data(index, Qt::DisplayRole);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (column) {
    case DateColumn:
        return QLocale().toString(match.startedAt.toLocalTime(), QLocale::ShortFormat);
    case GameColumn:
        return MatchText::game(match);
    case PlayersColumn:
        return match.names.join(QStringLiteral(", "));
    case OptionsColumn:
        return MatchText::options(match);
    case ResultColumn:
        return MatchText::result(match);
    case AveragesColumn:
        return MatchText::averages(listed);
    }
    return {};
}

QVariant MatchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return tr(kHeadings[section]);
    return {};
}
