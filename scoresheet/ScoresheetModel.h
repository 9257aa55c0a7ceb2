// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "Scoresheet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Every turn of this run's games, one game after the other, one row a turn,
// newest last. A won game ends with a row naming the winner and the darts
// it took, an abandoned one with a row saying so. Each game goes by the
// names it was played under. The model changes only the rows that changed,
// so a view keeps its place and a screen reader its cell, and it works out
// again only the games that changed, the one in play as a rule, so a dart
// late in a long run costs what one early in it does.
class ScoresheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        GameColumn,
        TurnColumn,
        PlayerColumn,
        DartsColumn,
        ScoreColumn,
        RemainingColumn,
        ColumnCount
    };

    explicit ScoresheetModel(QObject* parent = nullptr);

    // The journal is the run's, as the game keeps it: it changes only in its
    // newest game, and games are added and taken back only at its end.
    // names holds the names of the game in play as the players' labels show
    // them now, one a player; that game goes by them.
    void setJournal(const DartJournal& journal, const QStringList& names);

    // Which game of the journal a row belongs to, counted from 0.
    int gameOfRow(int row) const;
    // The row closing a won game, rather than a turn.
    bool isWinRow(int row) const;

    // A game's turns and its players' names as the sheet shows them, one a
    // player, as of the last setJournal; game counts from 0.
    QList<SheetTurn> turnsOfGame(int game) const;
    QStringList namesOfGame(int game) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        enum class Kind
        {
            Turn,
            Won,      // closes a won game
            Abandoned // closes a game left by New Game
        };
        int game = 0;
        Kind kind = Kind::Turn;
        QStringList cells;     // one text a column, as shown
        QStringList fileCells; // as a spreadsheet gets them, where they differ; else empty
        QString spokenDarts;   // the darts as a screen reader says them
        bool operator==(const Row&) const = default;
    };
    // What the rows of one game were made from, and where they begin.
    struct GameRows
    {
        GameRecord record;
        QStringList names; // as shown
        QList<SheetTurn> turns;
        qsizetype firstRow = 0;
    };

    static void setWords(Row& row, int column, const char* words, int number = -1);
    static void appendRows(QList<Row>& rows, int number, const GameRows& game);
    void replaceRows(qsizetype first, const QList<Row>& next);

    QList<GameRows> games_;
    QList<Row> rows_;
    QStringList names_; // the game in play's, as shown
};
