// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "StatisticsModel.h"

StatisticsModel::StatisticsModel(QObject* parent) : QAbstractTableModel(parent) {}

void StatisticsModel::setGame(const QList<SheetTurn>& turns, const QString (&names)[2])
{
    for (qint16 p = 0; p < 2; ++p) {
        stats_[p] = playerStatistics(turns, static_cast<qint16>(p + 1));
        names_[p] = names[p];
    }
    // Two rows always: the cells change in place.
    emit dataChanged(index(0, 0), index(1, ColumnCount - 1));
    emit headerDataChanged(Qt::Vertical, 0, 1);
}

const PlayerStatistics& StatisticsModel::statistics(qint16 player) const
{
    return stats_[player == 2 ? 1 : 0];
}

int StatisticsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

int StatisticsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() > 1)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const PlayerStatistics& s = stats_[index.row()];
    switch (index.column()) {
    case DartsColumn:
        return QString::number(s.darts);
    case PointsColumn:
        return QString::number(s.points);
    case AverageColumn:
        return QString::number(s.average(), 'f', 2);
    case BestTurnColumn:
        return QString::number(s.bestTurn);
    case Turns100Column:
        return QString::number(s.turns100);
    case Turns140Column:
        return QString::number(s.turns140);
    case Turns180Column:
        return QString::number(s.turns180);
    default:
        return {};
    }
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // The tooltip holds a name too long for the row's heading.
        if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && section >= 0 && section < 2)
            return names_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        switch (section) {
        case DartsColumn:
            return QStringLiteral("Darts");
        case PointsColumn:
            return QStringLiteral("Points");
        case AverageColumn:
            return QStringLiteral("Average");
        case BestTurnColumn:
            return QStringLiteral("Best turn");
        case Turns100Column:
            return QStringLiteral("100+");
        case Turns140Column:
            return QStringLiteral("140+");
        case Turns180Column:
            return QStringLiteral("180");
        }
    }
    // The short headers said out in full, on hover and to a screen reader.
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        switch (section) {
        case AverageColumn:
            return QStringLiteral("Points per three darts, busts included");
        case Turns100Column:
            return QStringLiteral("Turns of 100 or more");
        case Turns140Column:
            return QStringLiteral("Turns of 140 or more");
        case Turns180Column:
            return QStringLiteral("Turns of 180");
        }
    }
    return {};
}
