// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchListModel.h"

#include "MatchText.h"
#include "SheetText.h"

#include <QLocale>

namespace {

// Serves the saved matches to a table view, one row a match, making each cell's value when it is
// asked for. setMatches swaps the whole list, and data finds the row's match and answers by role:
// screen text, sort key, spreadsheet text, names or id. The headings must stand in the order of
// the Column enum, since headerData picks them by section number. They are only marked for
// translation here, so the screen can get the translated word and a file the English one.
constexpr const char* kHeadings[] = {
    QT_TRANSLATE_NOOP("MatchListModel", "Date"),     QT_TRANSLATE_NOOP("MatchListModel", "Players"),
    QT_TRANSLATE_NOOP("MatchListModel", "Options"),  QT_TRANSLATE_NOOP("MatchListModel", "Result"),
    QT_TRANSLATE_NOOP("MatchListModel", "Averages"),
};

// Starts from -1, which is also what average gives without figures, so a match without any sorts
// below all that have them. Averages of 45.67 and 40.00 give 45.67.
double bestAverage(const ListedMatch& listed)
{
    double best = -1.0;
    for (int place = 1; place <= listed.match.names.size(); ++place)
        best = qMax(best, listed.average(place));
    return best;
}

} // namespace

MatchListModel::MatchListModel(QObject* parent) : QAbstractTableModel(parent) {}

void MatchListModel::setMatches(const QList<ListedMatch>& matches)
{
    // The list may change only between these two calls: they tell attached views to drop the
    // indexes and row counts they hold.
    beginResetModel();
    matches_ = matches;
    endResetModel();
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
    // Names and id belong to the whole row, so they are answered before the column is looked at.
    if (role == NamesRole)
        return match.names.join(u'\n');
    if (role == IdRole)
        return match.id;
    const int column = index.column();
    if (role == SortRole) {
        switch (column) {
        case DateColumn:
            // A number, so matches sort by moment; the short date text would sort by its first
            // characters.
            return match.startedAt.toMSecsSinceEpoch();
        case PlayersColumn:
            return match.names.join(QStringLiteral(", ")).toCaseFolded();
        case OptionsColumn:
            return MatchText::options(match.settings);
        case ResultColumn:
            return MatchText::result(match);
        case AveragesColumn:
            return bestAverage(listed);
        }
        return {};
    }
    // The players column has no case here and gives an invalid value in this role.
    if (role == SheetText::FileRole) {
        // A spreadsheet gets the time as it was saved, which any of them reads.
        switch (column) {
        case DateColumn:
            return match.startedAt.toUTC().toString(Qt::ISODateWithMs);
        case OptionsColumn:
            return MatchText::options(match.settings, MatchText::Words::File);
        case ResultColumn:
            return MatchText::result(match, MatchText::Words::File);
        case AveragesColumn:
            return MatchText::averages(listed, MatchText::Words::File);
        }
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (column) {
    case DateColumn:
        return QLocale().toString(match.startedAt.toLocalTime(), QLocale::ShortFormat);
    case PlayersColumn:
        return match.names.join(QStringLiteral(", "));
    case OptionsColumn:
        return MatchText::options(match.settings);
    case ResultColumn:
        return MatchText::result(match);
    case AveragesColumn:
        return MatchText::averages(listed);
    }
    return {};
}

QVariant MatchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // This also keeps the section inside kHeadings. Row headings go to the base class, which
    // numbers them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return tr(kHeadings[section]);
    if (role == SheetText::FileRole)
        return QString::fromLatin1(kHeadings[section]);
    return {};
}
