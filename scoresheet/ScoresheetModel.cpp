// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetModel.h"

#include "Scoresheet.h"

ScoresheetModel::ScoresheetModel(QObject* parent) : QAbstractTableModel(parent) {}

QList<ScoresheetModel::Row> ScoresheetModel::rowsOf(const DartJournal& journal,
                                                    const QString (&names)[2])
{
    QList<Row> rows;
    for (int g = 0; g < journal.size(); ++g) {
        const GameRecord& game = journal[g];
        const QString gameNumber = QString::number(g + 1);
        const QList<SheetTurn> turns = sheetTurns(game);
        for (const SheetTurn& turn : turns) {
            Row row;
            row.game = g;
            // The remaining score exists once the turn is over.
            row.cells = {gameNumber,
                         QString::number(turn.number),
                         names[turn.player == 2 ? 1 : 0],
                         dartCodes(turn),
                         turn.bust ? QStringLiteral("BUST") : QString::number(turn.score),
                         turn.finished ? QString::number(turn.remaining()) : QString()};
            row.spokenDarts = dartNames(turn);
            rows.append(row);
        }
        if (const qint16 winner = gameWinner(game)) {
            const int darts = playerStatistics(turns, winner).darts;
            Row row;
            row.game = g;
            row.win = true;
            row.cells = {gameNumber,
                         QStringLiteral("Won"),
                         names[winner == 2 ? 1 : 0],
                         darts == 1 ? QStringLiteral("in 1 dart")
                                    : QStringLiteral("in %1 darts").arg(darts),
                         QString(),
                         QString()};
            rows.append(row);
        }
    }
    return rows;
}

void ScoresheetModel::setJournal(const DartJournal& journal, const QString (&names)[2])
{
    const QList<Row> next = rowsOf(journal, names);

    // Darts are added and taken back at the end, so the rows before the
    // first difference stay as they are.
    qsizetype same = 0;
    while (same < rows_.size() && same < next.size() && rows_[same] == next[same])
        ++same;
    const qsizetype common = qMin(rows_.size(), next.size());
    for (qsizetype r = same; r < common; ++r)
        rows_[r] = next[r];
    if (same < common)
        emit dataChanged(index(static_cast<int>(same), 0),
                         index(static_cast<int>(common - 1), ColumnCount - 1));
    if (next.size() > rows_.size()) {
        beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(next.size() - 1));
        rows_.append(next.mid(rows_.size()));
        endInsertRows();
    } else if (next.size() < rows_.size()) {
        beginRemoveRows({}, static_cast<int>(next.size()), static_cast<int>(rows_.size() - 1));
        rows_.resize(next.size());
        endRemoveRows();
    }
}

int ScoresheetModel::gameOfRow(int row) const
{
    return rows_.value(row).game;
}

bool ScoresheetModel::isWinRow(int row) const
{
    return rows_.value(row).win;
}

int ScoresheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScoresheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScoresheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.cells.value(index.column());
    case Qt::AccessibleTextRole:
        // "T20 S5" reads badly aloud; the buttons' own names read well.
        if (index.column() == DartsColumn && !row.win)
            return row.spokenDarts;
        return row.cells.value(index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == PlayerColumn || index.column() == DartsColumn)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ScoresheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case GameColumn:
        return QStringLiteral("Game");
    case TurnColumn:
        return QStringLiteral("Turn");
    case PlayerColumn:
        return QStringLiteral("Player");
    case DartsColumn:
        return QStringLiteral("Darts");
    case ScoreColumn:
        return QStringLiteral("Score");
    case RemainingColumn:
        return QStringLiteral("Remaining");
    default:
        return {};
    }
}
