// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "PlayerFiguresModel.h"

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

} // namespace

PlayerFiguresModel::PlayerFiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

void PlayerFiguresModel::setTotals(const PlayerTotals& totals)
{
    // Equal totals send no signal, so views have nothing to redraw.
    if (totals == totals_)
        return;
    totals_ = totals;
    // The rows are fixed and only their values change, so this is enough and a view keeps its
    // selection, which a model reset would lose.
    emit dataChanged(index(0, 0), index(RowCount - 1, 0));
}

QString PlayerFiguresModel::text(int row) const
{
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
    // average() gives 0.0 without darts, which would read as a real average, so the dart count
    // decides. 1002 points from 45 darts give 66.8.
    case AverageRow:
        return t.darts == 0 ? QStringLiteral("-") : Language::decimal(t.average());
    case First9Row:
        return t.first9Darts == 0 ? QStringLiteral("-") : Language::decimal(t.first9Average());
    // The test is on darts thrown, not on finishes: 3 finishes from 12 darts are 25 percent, and 0
    // from 12 is a true zero, not "-".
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
    // A row outside the enum gives an empty text.
    return {};
}

int PlayerFiguresModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount;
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
    // tr finds the translation because the names were marked above with this class's context. The
    // range check guards the array.
    if (section >= 0 && section < RowCount)
        return tr(kFigures[section]);
    return {};
}
