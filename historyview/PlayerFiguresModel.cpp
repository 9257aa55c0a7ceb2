// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "PlayerFiguresModel.h"

#include "GameStatistics.h"
#include "Language.h"

namespace {

// Turns one player's totals into rows of text. setTotals keeps the sums, text formats one of them
// when a view asks through data, and headerData gives the name beside it. The row number picks
// both the name and the value, so these names must stand in the order of the Row enum.
constexpr const char* kFigures[] = {
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Matches played"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Matches won"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Matches lost"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Legs won"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Legs lost"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Three-dart average"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "First 9 average"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Checkout %"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Highest checkout"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Best leg (darts)"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "100-139"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "140-179"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "180"),
};
// Stops the build when a row is added without a name, or a name without a row. It compares only
// the counts, so a wrong order would pass.
static_assert(std::size(kFigures) == PlayerFiguresModel::RowCount);

constexpr const char* kCricketFigures[] = {
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Matches played"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Matches won"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Matches lost"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Legs won"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Legs lost"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Marks per round"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "5-mark turns"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "6-mark turns"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "7-mark turns"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "8-mark turns"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "9-mark turns"),
    QT_TRANSLATE_NOOP("PlayerFiguresModel", "Best darts to close all"),
};
static_assert(std::size(kCricketFigures) == PlayerFiguresModel::CricketRowCount);

} // namespace

PlayerFiguresModel::PlayerFiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

void PlayerFiguresModel::show(Shown shown, const QString& variant)
{
    if (shown == shown_ && variant == variant_)
        return;
    // Other rows, not other values: the views read the table again.
    beginResetModel();
    shown_ = shown;
    variant_ = variant;
    endResetModel();
}

void PlayerFiguresModel::setTotals(const PlayerTotals& totals)
{
    const bool same = shown_ == Shown::X01 && totals == totals_;
    totals_ = totals;
    show(Shown::X01);
    if (!same)
        emit dataChanged(index(0, 0), index(RowCount - 1, 0));
}

void PlayerFiguresModel::setCricketTotals(const CricketTotals& totals)
{
    const bool same = shown_ == Shown::Cricket && totals == cricket_;
    cricket_ = totals;
    show(Shown::Cricket);
    if (!same)
        emit dataChanged(index(0, 0), index(CricketRowCount - 1, 0));
}

void PlayerFiguresModel::setGameTotals(const QString& variant, const GameTotals& totals)
{
    const bool same = shown_ == Shown::Game && variant == variant_ && totals == game_;
    game_ = totals;
    show(Shown::Game, variant);
    if (!same && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

QString PlayerFiguresModel::gameText(int row) const
{
    const QList<GameStatistics::Row>& rows = GameStatistics::rows(variant_);
    if (row < 0 || row >= rows.size())
        return {};
    const GameStatistics::Row& shown = rows.at(row);
    const std::optional<double> value = shown.value(game_);
    if (!value)
        return QStringLiteral("-");
    return shown.decimal ? Language::decimal(*value) : QString::number(qRound64(*value));
}

QString PlayerFiguresModel::cricketText(int row) const
{
    const CricketTotals& t = cricket_;
    switch (row) {
    case CricketMatchesRow:
        return QString::number(t.matches);
    case CricketMatchesWonRow:
        return QString::number(t.matchesWon);
    case CricketMatchesLostRow:
        return QString::number(t.matchesLost);
    case CricketLegsWonRow:
        return QString::number(t.legsWon);
    case CricketLegsLostRow:
        return QString::number(t.legsLost);
    case MarksPerRoundRow:
        return t.darts == 0 ? QStringLiteral("-") : Language::decimal(t.marksPerRound());
    case Marks5Row:
    case Marks6Row:
    case Marks7Row:
    case Marks8Row:
    case Marks9Row:
        return QString::number(t.markTurns.at(row - Marks5Row));
    case DartsToCloseRow:
        return t.bestDartsToClose == 0 ? QStringLiteral("-") : QString::number(t.bestDartsToClose);
    }
    return {};
}

QString PlayerFiguresModel::text(int row) const
{
    if (shown_ == Shown::Cricket)
        return cricketText(row);
    if (shown_ == Shown::Game)
        return gameText(row);
    const PlayerTotals& t = totals_;
    // As the scoresheet writes its figures; "-" where there is none yet.
    switch (row) {
    case MatchesRow:
        return QString::number(t.matches);
    case MatchesWonRow:
        return QString::number(t.matchesWon);
    case MatchesLostRow:
        return QString::number(t.matchesLost);
    case LegsWonRow:
        return QString::number(t.legsWon);
    case LegsLostRow:
        return QString::number(t.legsLost);
    case AverageRow:
        return t.darts == 0 ? QStringLiteral("-") : Language::decimal(t.average());
    case First9Row:
        return t.first9Darts == 0 ? QStringLiteral("-") : Language::decimal(t.first9Average());
    case CheckoutRow:
        return t.checkoutDarts == 0 ? QStringLiteral("-")
                                    : Language::decimal(t.checkoutPercentage());
    case HighestCheckoutRow:
        return t.highestCheckout == 0 ? QStringLiteral("-") : QString::number(t.highestCheckout);
    case BestLegRow:
        return t.bestLeg == 0 ? QStringLiteral("-") : QString::number(t.bestLeg);
    case TonsRow:
        return QString::number(t.tons);
    case Tons140Row:
        return QString::number(t.tons140);
    case Max180Row:
        return QString::number(t.max180);
    }
    return {};
}

int PlayerFiguresModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    switch (shown_) {
    case Shown::Cricket:
        return CricketRowCount;
    case Shown::Game:
        return int(GameStatistics::rows(variant_).size());
    case Shown::X01:
        break;
    }
    return RowCount;
}

int PlayerFiguresModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant PlayerFiguresModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0)
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PlayerFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return tr("Value");
    if (shown_ == Shown::Game) {
        const QList<GameStatistics::Row>& rows = GameStatistics::rows(variant_);
        return section >= 0 && section < rows.size() ? tr(rows.at(section).name) : QVariant();
    }
    if (shown_ == Shown::Cricket && section >= 0 && section < CricketRowCount)
        return tr(kCricketFigures[section]);
    if (shown_ == Shown::X01 && section >= 0 && section < RowCount)
        return tr(kFigures[section]);
    return {};
}
