// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "StatisticsModel.h"

#include "Language.h"

// Holds a row of computed figures and a name for each player and hands them to Qt's views as
// ready-made text. setGame is where the figures and names come in: it works them out again from
// the turns, compares them with what is stored and announces the differences, while data and
// headerData only read the result. stats_ and names_ run in parallel, so they must grow and shrink
// together. manyLegs_ reaches the views through columnCount, which cuts the columns off at
// First9Column, so the order of the Column enum matters.
StatisticsModel::StatisticsModel(QObject* parent) : QAbstractTableModel(parent) {}

void StatisticsModel::setGame(const QList<SheetTurn>& turns, const QStringList& names,
                              bool manyLegs)
{
    if (cricketShown_) {
        beginResetModel();
        cricketShown_ = false;
        cricket_.clear();
        names_.clear();
        stats_.clear();
        manyLegs_ = manyLegs;
        for (int p = 0; p < names.size(); ++p) {
            stats_.append(playerStatistics(turns, static_cast<qint16>(p + 1)));
            names_.append(names[p]);
        }
        endResetModel();
        return;
    }
    if (manyLegs && !manyLegs_) {
        beginInsertColumns({}, First9Column, ColumnCount - 1);
        manyLegs_ = true;
        endInsertColumns();
    } else if (!manyLegs && manyLegs_) {
        beginRemoveColumns({}, First9Column, ColumnCount - 1);
        manyLegs_ = false;
        endRemoveColumns();
    }
    // The rows of the players there were and still are change in place.
    const int rows = static_cast<int>(names.size());
    const int kept = qMin(rows, static_cast<int>(stats_.size()));
    if (rows < stats_.size()) {
        beginRemoveRows({}, rows, static_cast<int>(stats_.size()) - 1);
        stats_.resize(rows);
        names_.resize(rows);
        endRemoveRows();
    }
    int changedFrom = -1;
    int changedTo = -1;
    int renamedFrom = -1;
    int renamedTo = -1;
    for (int p = 0; p < kept; ++p) {
        const PlayerStatistics stats = playerStatistics(turns, static_cast<qint16>(p + 1));
        if (stats != stats_[p]) {
            stats_[p] = stats;
            changedFrom = changedFrom < 0 ? p : changedFrom;
            changedTo = p;
        }
        if (names[p] != names_[p]) {
            names_[p] = names[p];
            renamedFrom = renamedFrom < 0 ? p : renamedFrom;
            renamedTo = p;
        }
    }
    if (changedFrom >= 0)
        emit dataChanged(index(changedFrom, 0), index(changedTo, columnCount() - 1));
    if (renamedFrom >= 0)
        emit headerDataChanged(Qt::Vertical, renamedFrom, renamedTo);
    if (rows > kept) {
        beginInsertRows({}, kept, rows - 1);
        for (int p = kept; p < rows; ++p) {
            stats_.append(playerStatistics(turns, static_cast<qint16>(p + 1)));
            names_.append(names[p]);
        }
        endInsertRows();
    }
}

void StatisticsModel::setCricket(const QList<CricketFigures>& figures, const QStringList& names)
{
    QList<CricketFigures> rows = figures;
    rows.resize(names.size());
    if (!cricketShown_ || rows.size() != cricket_.size()) {
        beginResetModel();
        cricketShown_ = true;
        stats_.clear();
        cricket_ = rows;
        names_ = names;
        endResetModel();
        return;
    }
    // The same players: their figures and names change in place.
    if (rows != cricket_) {
        cricket_ = rows;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    if (names != names_) {
        names_ = names;
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

int StatisticsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cricketShown_ ? cricket_.size() : stats_.size());
}

int StatisticsModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (cricketShown_)
        return CricketColumnCount;
    return manyLegs_ ? ColumnCount : First9Column;
}

QVariant StatisticsModel::cricketData(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const CricketFigures& f = cricket_[index.row()];
    switch (index.column()) {
    case CricketDartsColumn:
        return QString::number(f.darts);
    case MarksColumn:
        return QString::number(f.marks);
    case MarksPerRoundColumn:
        return Language::decimal(f.marksPerRound());
    case DartsToCloseColumn:
        // A dash while a target is still open.
        return f.dartsToClose ? QString::number(*f.dartsToClose) : QStringLiteral("-");
    case CricketPointsColumn:
        return QString::number(f.points);
    default:
        if (index.column() >= FiveMarksColumn && index.column() <= NineMarksColumn)
            return QString::number(f.turnsOf(index.column() - FiveMarksColumn + 5));
        return {};
    }
}

QVariant StatisticsModel::cricketHeader(int section, int role) const
{
    if (role == Qt::DisplayRole) {
        switch (section) {
        case CricketDartsColumn:
            return tr("Darts");
        case MarksColumn:
            return tr("Marks");
        case MarksPerRoundColumn:
            return tr("MPR");
        case DartsToCloseColumn:
            return tr("To close");
        case CricketPointsColumn:
            return tr("Points");
        default:
            return tr("%1M").arg(section - FiveMarksColumn + 5);
        }
    }
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        switch (section) {
        case MarksColumn:
            return tr("Marks that closed a number or scored");
        case MarksPerRoundColumn:
            return tr("Marks per round: counted marks per three darts");
        case DartsToCloseColumn:
            return tr("Darts thrown until every target was closed");
        case CricketDartsColumn:
        case CricketPointsColumn:
            return {};
        default:
            return tr("Turns of %1 marks").arg(section - FiveMarksColumn + 5);
        }
    }
    return {};
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (cricketShown_)
        return cricketData(index, role);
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
        return Language::decimal(s.average());
    case BestTurnColumn:
        return QString::number(s.bestTurn);
    case Turns100To139Column:
        return QString::number(s.turns100to139);
    case Turns140To179Column:
        return QString::number(s.turns140to179);
    case Turns180Column:
        return QString::number(s.turns180);
    case First9Column:
        return Language::decimal(s.first9Average());
    // A dash where there is nothing to count yet: no dart at a double, no
    // leg won.
    case CheckoutColumn:
        return s.dartsAtDouble == 0 ? QStringLiteral("-")
                                    : Language::decimal(s.checkoutPercentage());
    case HighestCheckoutColumn:
        return s.legsWon == 0 ? QStringLiteral("-") : QString::number(s.highestCheckout);
    case BestLegColumn:
        return s.legsWon == 0 ? QStringLiteral("-") : QString::number(s.bestLeg);
    default:
        return {};
    }
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // The tooltip holds a name too long for the row's heading.
        if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && section >= 0 &&
            section < names_.size())
            return names_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section >= columnCount())
        return {};
    if (cricketShown_)
        return cricketHeader(section, role);
    if (role == Qt::DisplayRole) {
        switch (section) {
        case DartsColumn:
            return tr("Darts");
        case PointsColumn:
            return tr("Points");
        case AverageColumn:
            return tr("Average");
        case BestTurnColumn:
            return tr("Best turn");
        case Turns100To139Column:
            return tr("100-139");
        case Turns140To179Column:
            return tr("140-179");
        case Turns180Column:
            return tr("180");
        case First9Column:
            return tr("First 9");
        case CheckoutColumn:
            return tr("Checkout %");
        case HighestCheckoutColumn:
            return tr("Best out");
        case BestLegColumn:
            return tr("Best leg");
        }
    }
    // The short headers said out in full, on hover and to a screen reader.
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        switch (section) {
        case AverageColumn:
            return tr("Points per three darts, busts included");
        case Turns100To139Column:
            return tr("Turns of 100 to 139");
        case Turns140To179Column:
            return tr("Turns of 140 to 179");
        case Turns180Column:
            return tr("Turns of 180");
        case First9Column:
            return tr("Points per three darts in the first three turns of each leg");
        case CheckoutColumn:
            return tr("Legs won per hundred darts thrown at a finish");
        case HighestCheckoutColumn:
            return tr("The highest score finished in one turn");
        case BestLegColumn:
            return tr("The fewest darts in a leg won");
        }
    }
    return {};
}
