// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetModel.h"

#include "SheetText.h"

namespace {

// One name a player, as a game of that many players has them: those past
// the last given are "Player", as the game names a new player.
QStringList oneAPlayer(QStringList names, qsizetype players)
{
    names.resize(qMax<qsizetype>(players, 0), QStringLiteral("Player"));
    return names;
}

// Every column in the order a sheet shows those it has, and the groups
// that come and go together.
const QList<int> kOrder{ScoresheetModel::GameColumn,   ScoresheetModel::TurnColumn,
                        ScoresheetModel::PlayerColumn, ScoresheetModel::DartsColumn,
                        ScoresheetModel::ScoreColumn,  ScoresheetModel::RemainingColumn,
                        ScoresheetModel::MarksColumn,  ScoresheetModel::PointsColumn,
                        ScoresheetModel::SetColumn,    ScoresheetModel::LegColumn};
const QList<QList<int>> kGroups{{ScoresheetModel::ScoreColumn, ScoresheetModel::RemainingColumn},
                                {ScoresheetModel::MarksColumn, ScoresheetModel::PointsColumn},
                                {ScoresheetModel::SetColumn, ScoresheetModel::LegColumn}};

} // namespace

ScoresheetModel::ScoresheetModel(QObject* parent) : QAbstractTableModel(parent) {}

// The sheet's own words in a cell: shown in the window's language, and as
// written here in a spreadsheet, which reads them in any. %1, %2 become
// the numbers, where the words have them.
void ScoresheetModel::setWords(Row& row, int column, const char* words, const QList<int>& numbers)
{
    if (row.fileCells.isEmpty())
        row.fileCells = row.cells;
    QString shown = tr(words);
    QString file = QString::fromLatin1(words);
    for (int number : numbers) {
        shown = shown.arg(number);
        file = file.arg(number);
    }
    row.cells[column] = shown;
    row.fileCells[column] = file;
}

// A row of empty cells but the game's number, and the set's and the leg's
// of turn in a match of more than one leg.
ScoresheetModel::Row ScoresheetModel::newRow(int game, const QString& gameNumber,
                                             const SheetTurn* turn, bool manyLegs)
{
    Row row;
    row.game = game;
    row.cells.resize(EveryColumn);
    row.cells[GameColumn] = gameNumber;
    if (turn && manyLegs) {
        row.cells[SetColumn] = QString::number(turn->set);
        row.cells[LegColumn] = QString::number(turn->leg);
    } else if (turn) {
        row.cells[SetColumn] = row.cells[LegColumn] = QStringLiteral("1");
    }
    return row;
}

void ScoresheetModel::appendRows(QList<Row>& rows, int number, const GameRows& game)
{
    const QString gameNumber = QString::number(number + 1);
    const bool manyLegs = game.shape.manyLegs();
    for (qsizetype t = 0; t < game.turns.size(); ++t) {
        const SheetTurn& turn = game.turns[t];
        const SheetTurn* before = t > 0 ? &game.turns[t - 1] : nullptr;
        if (manyLegs && (!before || before->set != turn.set || before->leg != turn.leg)) {
            Row heading = newRow(number, gameNumber, &turn, manyLegs);
            heading.kind = Row::Kind::LegHeading;
            if (game.shape.withSets())
                setWords(heading, PlayerColumn, QT_TR_NOOP("Set %1, Leg %2"), {turn.set, turn.leg});
            else
                setWords(heading, PlayerColumn, QT_TR_NOOP("Leg %1"), {turn.leg});
            rows.append(heading);
        }
        Row row = newRow(number, gameNumber, &turn, manyLegs);
        // The remaining score exists once the turn is over.
        row.cells[TurnColumn] = QString::number(turn.number);
        row.cells[PlayerColumn] = game.names.value(turn.player - 1);
        row.cells[DartsColumn] = dartCodes(turn);
        if (game.shape.cricket) {
            const CricketTurnCount count = game.counts.value(t);
            row.cells[MarksColumn] = QString::number(count.marks);
            row.cells[PointsColumn] = QString::number(count.points);
        } else {
            row.cells[ScoreColumn] = QString::number(turn.score);
            // Only X01 counts down to what remains.
            if (game.shape.x01)
                row.cells[RemainingColumn] =
                    turn.finished ? QString::number(turn.remaining()) : QString();
        }
        if (turn.bust)
            setWords(row, ScoreColumn, QT_TR_NOOP("BUST"));
        row.spokenDarts = dartNames(turn);
        rows.append(row);
        // Each leg of a match closes with its winner, the match's last too.
        if (manyLegs && turn.legWon) {
            Row won = newRow(number, gameNumber, &turn, manyLegs);
            won.kind = Row::Kind::Won;
            won.cells[PlayerColumn] = game.names.value(turn.player - 1);
            setWords(won, TurnColumn, QT_TR_NOOP("Won"));
            const int darts =
                playerStatistics(legTurns(game.turns, turn.set, turn.leg), turn.player).darts;
            if (darts == 1)
                setWords(won, DartsColumn, QT_TR_NOOP("in 1 dart"));
            else
                setWords(won, DartsColumn, QT_TR_NOOP("in %1 darts"), {darts});
            rows.append(won);
        }
    }
    Row row =
        newRow(number, gameNumber, game.turns.isEmpty() ? nullptr : &game.turns.last(), manyLegs);
    if (manyLegs && gameWinner(game.record)) {
        // Closed by its last leg's row.
    } else if (const qint16 winner = gameWinner(game.record)) {
        const int darts = playerStatistics(game.turns, winner).darts;
        row.kind = Row::Kind::Won;
        row.cells[PlayerColumn] = game.names.value(winner - 1);
        setWords(row, TurnColumn, QT_TR_NOOP("Won"));
        if (darts == 1)
            setWords(row, DartsColumn, QT_TR_NOOP("in 1 dart"));
        else
            setWords(row, DartsColumn, QT_TR_NOOP("in %1 darts"), {darts});
        rows.append(row);
    } else if (game.record.end == GameRecord::End::Abandoned) {
        row.kind = Row::Kind::Abandoned;
        setWords(row, TurnColumn, QT_TR_NOOP("Abandoned"));
        rows.append(row);
    }
}

void ScoresheetModel::setJournal(const DartJournal& journal, const QStringList& names)
{
    names_ = sheetNames(names);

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

    // The set and leg columns come with the first match of many legs and
    // go with the last, and each kind of game's with its first and last
    // game; the games kept know whether one of them had them.
    const GameRows* kept = same > 0 ? &games_[same - 1] : nullptr;
    bool manyLegs = kept && kept->manyLegsSoFar;
    bool x01 = kept && kept->x01SoFar;
    bool cricket = kept && kept->cricketSoFar;
    QList<SheetGame> shapes;
    for (qsizetype g = same; g < count; ++g) {
        shapes.append(sheetGame(journal[g]));
        manyLegs = manyLegs || shapes.last().manyLegs();
        cricket = cricket || shapes.last().cricket;
        x01 = x01 || !shapes.last().cricket;
    }
    // A sheet with no game yet has X01's columns, as it always had.
    x01 = x01 || !cricket;
    QList<int> columns{GameColumn, TurnColumn, PlayerColumn, DartsColumn};
    if (x01)
        columns << ScoreColumn << RemainingColumn;
    if (cricket)
        columns << MarksColumn << PointsColumn;
    if (manyLegs)
        columns << SetColumn << LegColumn;
    setColumns(columns);

    const qsizetype firstRow = same < games_.size() ? games_[same].firstRow : rows_.size();

    games_.resize(same);
    QList<Row> next;
    for (qsizetype g = same; g < count; ++g) {
        GameRows game;
        game.record = journal[g];
        game.shape = shapes.at(g - same);
        const bool inPlay = g == count - 1 && game.record.end == GameRecord::End::InProgress;
        game.names =
            inPlay ? names_ : sheetNames(oneAPlayer(game.record.names, game.shape.players));
        game.turns = sheetTurns(game.record);
        if (game.shape.cricket)
            game.counts = cricketTurnCounts(game.shape.cricketSettings, game.turns);
        game.firstRow = firstRow + next.size();
        const GameRows* before = games_.isEmpty() ? nullptr : &games_.last();
        game.manyLegsSoFar = game.shape.manyLegs() || (before && before->manyLegsSoFar);
        game.x01SoFar = !game.shape.cricket || (before && before->x01SoFar);
        game.cricketSoFar = game.shape.cricket || (before && before->cricketSoFar);
        appendRows(next, static_cast<int>(g), game);
        games_.append(std::move(game));
    }
    replaceRows(firstRow, next);
}

void ScoresheetModel::setColumns(const QList<int>& next)
{
    for (const QList<int>& group : kGroups) {
        const qsizetype at = columns_.indexOf(group.first());
        if (at >= 0 && !next.contains(group.first())) {
            beginRemoveColumns({}, static_cast<int>(at), static_cast<int>(at + group.size() - 1));
            columns_.remove(at, group.size());
            endRemoveColumns();
        }
    }
    for (const QList<int>& group : kGroups) {
        if (columns_.contains(group.first()) || !next.contains(group.first()))
            continue;
        // After every column shown that comes before it in the sheet's order.
        const qsizetype rank = kOrder.indexOf(group.first());
        int at = 0;
        for (int column : columns_)
            at += kOrder.indexOf(column) < rank;
        beginInsertColumns({}, at, at + static_cast<int>(group.size()) - 1);
        for (qsizetype i = 0; i < group.size(); ++i)
            columns_.insert(at + i, group.at(i));
        endInsertColumns();
    }
}

int ScoresheetModel::columnOf(Column column) const
{
    return static_cast<int>(columns_.indexOf(column));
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
                         index(static_cast<int>(changedTo), columnCount() - 1));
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

bool ScoresheetModel::isLegHeadingRow(int row) const
{
    return rows_.value(row).kind == Row::Kind::LegHeading;
}

int ScoresheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScoresheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ScoresheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= columnCount())
        return {};
    const Row& row = rows_[index.row()];
    const int column = columns_.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return row.cells.value(column);
    case SheetText::FileRole:
        return row.fileCells.isEmpty() ? row.cells.value(column) : row.fileCells.value(column);
    case Qt::AccessibleTextRole:
        // "T20 S5" reads badly aloud; the buttons' own names read well.
        if (column == DartsColumn && row.kind == Row::Kind::Turn)
            return row.spokenDarts;
        return row.cells.value(column);
    case Qt::TextAlignmentRole:
        if (column == PlayerColumn || column == DartsColumn)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ScoresheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != SheetText::FileRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const headings[EveryColumn] = {
        QT_TR_NOOP("Game"),  QT_TR_NOOP("Turn"),      QT_TR_NOOP("Player"), QT_TR_NOOP("Darts"),
        QT_TR_NOOP("Score"), QT_TR_NOOP("Remaining"), QT_TR_NOOP("Set"),    QT_TR_NOOP("Leg"),
        QT_TR_NOOP("Marks"), QT_TR_NOOP("Points")};
    if (section < 0 || section >= columnCount())
        return {};
    const int column = columns_.at(section);
    // A spreadsheet reads the columns by these names, in any language.
    return role == SheetText::FileRole ? QString::fromLatin1(headings[column])
                                       : tr(headings[column]);
}
