// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchCsvModel.h"

#include "MatchText.h"

namespace {

// The columns before the places'.
enum Column
{
    DateColumn,
    PlayersColumn,
    OptionsColumn,
    ResultColumn,
    PlacesFrom
};

} // namespace

MatchCsvModel::MatchCsvModel(QList<ListedMatch> matches, QObject* parent)
    : QAbstractTableModel(parent), matches_(std::move(matches))
{
    for (const ListedMatch& listed : std::as_const(matches_))
        places_ = qMax(places_, static_cast<int>(listed.match.names.size()));
}

int MatchCsvModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

int MatchCsvModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PlacesFrom + 3 * places_ + 1;
}

QVariant MatchCsvModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= matches_.size() || role != Qt::DisplayRole)
        return {};
    const ListedMatch& listed = matches_.at(index.row());
    const MatchSummary& match = listed.match;
    switch (index.column()) {
    case DateColumn: {
        // The offset written out, as the player's clock showed the time.
        const QDateTime local = match.startedAt.toLocalTime();
        return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    }
    case PlayersColumn:
        return match.names.join(QStringLiteral(", "));
    case OptionsColumn:
        return MatchText::options(match, MatchText::Words::File);
    case ResultColumn:
        return MatchText::result(match, MatchText::Words::File);
    }
    const int gameColumn = PlacesFrom + 2 * places_;
    if (index.column() == gameColumn)
        return MatchText::game(match, MatchText::Words::File);
    if (index.column() > gameColumn) {
        const double mpr = listed.marksPerRound(index.column() - gameColumn);
        return mpr < 0 ? QString() : QString::number(mpr, 'f', 2);
    }
    const int place = (index.column() - PlacesFrom) / 2 + 1;
    if ((index.column() - PlacesFrom) % 2 == 0)
        return match.names.value(place - 1);
    const double average = listed.average(place);
    return average < 0 ? QString() : QString::number(average, 'f', 2);
}

QVariant MatchCsvModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    // The file's own words, the same in every language.
    switch (section) {
    case DateColumn:
        return QStringLiteral("Date");
    case PlayersColumn:
        return QStringLiteral("Players");
    case OptionsColumn:
        return QStringLiteral("Options");
    case ResultColumn:
        return QStringLiteral("Result");
    }
    const int gameColumn = PlacesFrom + 2 * places_;
    if (section == gameColumn)
        return QStringLiteral("Game");
    if (section > gameColumn)
        return QStringLiteral("MPR %1").arg(section - gameColumn);
    const int place = (section - PlacesFrom) / 2 + 1;
    return ((section - PlacesFrom) % 2 == 0 ? QStringLiteral("Player %1")
                                            : QStringLiteral("Average %1"))
        .arg(place);
}
