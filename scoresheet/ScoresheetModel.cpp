// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetModel.h"

ScoresheetModel::ScoresheetModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScoresheetModel::appendRows(QList<Row>& rows, int number, const GameRows& game)
{
    const QString gameNumber = QString::number(number + 1);
    for (const SheetTurn& turn : game.turns) {
        Row row;
        row.game = number;
        // The remaining score exists once the turn is over.
        row.cells = {gameNumber,
                     QString::number(turn.number),
                     game.names.value(turn.player - 1),
                     dartCodes(turn),
                     turn.bust ? QStringLiteral("BUST") : QString::number(turn.score),
                     turn.finished ? QString::number(turn.remaining()) : QString()};
        row.spokenDarts = dartNames(turn);
        rows.append(row);
    }
    Row row;
    row.game = number;
    if (const qint16 winner = gameWinner(game.record)) {
        const int darts = playerStatistics(game.turns, winner).darts;
        row.kind = Row::Kind::Won;
        row.cells = {gameNumber,
                     QStringLiteral("Won"),
                     game.names.value(winner - 1),
                     darts == 1 ? QStringLiteral("in 1 dart")
                                : QStringLiteral("in %1 darts").arg(darts),
                     QString(),
                     QString()};
        rows.append(row);
    } else if (game.record.end == GameRecord::End::Abandoned) {
        row.kind = Row::Kind::Abandoned;
        row.cells = {gameNumber, QStringLiteral("Abandoned"), QString(), QString(), QString(),
                     QString()};
        rows.append(row);
    }
}

void ScoresheetModel::setJournal(const DartJournal& journal, const QString (&names)[2])
{
    names_ = sheetNames({names[0], names[1]});

    // Games are only added and taken back at the end, and a game changes
    // only while it is the newest, so the rows of the games before the first
    // that changed stay as they are. A game that still holds the very list
    // of darts it held when its rows were made was never taken back since,
    // so none before it can have changed: the search stops at the first
    // such game from the end, as a rule the one before the newest. The
    // newest is always made again: it goes by the names on the board.
    const qsizetype count = journal.size();
    qsizetype same = 0;
    for (qsizetype g = qMin(games_.size(), count - 1) - 1; g >= 0; --g) {
        const GameRecord& made = games_[g].record;
        if (!made.darts.isEmpty() && made.darts.isSharedWith(journal[g].darts) &&
            made == journal[g]) {
            same = g + 1;
            break;
        }
    }
    const qsizetype firstRow = same < games_.size() ? games_[same].firstRow : rows_.size();

    games_.resize(same);
    QList<Row> next;
    for (qsizetype g = same; g < count; ++g) {
        GameRows game;
        game.record = journal[g];
        const bool inPlay = g == count - 1 && game.record.end == GameRecord::End::InProgress;
        game.names = inPlay ? names_ : sheetNames(game.record.names);
        game.turns = sheetTurns(game.record);
        game.firstRow = firstRow + next.size();
        appendRows(next, static_cast<int>(g), game);
        games_.append(std::move(game));
    }
    replaceRows(firstRow, next);
}

// The rows from first on become next; the views hear of those that differ.
void ScoresheetModel::replaceRows(qsizetype first, const QList<Row>& next)
{
    const qsizetype common = qMin(rows_.size() - first, next.size());
    qsizetype changedFrom = -1;
    qsizetype changedTo = -1;
    for (qsizetype i = 0; i < common; ++i) {
        if (rows_[first + i] == next[i])
            continue;
        rows_[first + i] = next[i];
        if (changedFrom < 0)
            changedFrom = first + i;
        changedTo = first + i;
    }
    if (changedFrom >= 0)
        emit dataChanged(index(static_cast<int>(changedFrom), 0),
                         index(static_cast<int>(changedTo), ColumnCount - 1));
    const qsizetype end = first + next.size();
    if (end > rows_.size()) {
        beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(end - 1));
        rows_.append(next.mid(common));
        endInsertRows();
    } else if (end < rows_.size()) {
        beginRemoveRows({}, static_cast<int>(end), static_cast<int>(rows_.size() - 1));
        rows_.resize(end);
        endRemoveRows();
    }
}

QList<SheetTurn> ScoresheetModel::turnsOfGame(int game) const
{
    return game >= 0 && game < games_.size() ? games_[game].turns : QList<SheetTurn>();
}

QStringList ScoresheetModel::namesOfGame(int game) const
{
    return game >= 0 && game < games_.size() ? games_[game].names : names_;
}

int ScoresheetModel::gameOfRow(int row) const
{
    return rows_.value(row).game;
}

bool ScoresheetModel::isWinRow(int row) const
{
    return rows_.value(row).kind == Row::Kind::Won;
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
        if (index.column() == DartsColumn && row.kind == Row::Kind::Turn)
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
