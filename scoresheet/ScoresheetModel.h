// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "Scoresheet.h"
#include "SheetGame.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Every turn of this run's games, one game after the other, one row a turn,
// newest last. A won game ends with a row naming the winner and the darts
// it took, an abandoned one with a row saying so. A match of more than one
// leg has a heading row before each leg ("Set 1, Leg 2") and a row naming
// the winner of each leg won; its turns are numbered within their leg. An
// X01 turn has its score and the score remaining, a Cricket turn the marks
// it counted and its points: each kind's columns are there while the run
// has a game of that kind. Each game goes by the
// names it was played under. The model changes only the rows that changed,
// so a view keeps its place and a screen reader its cell, and it works out
// again only the games that changed, the one in play as a rule, so a dart
// late in a long run costs what one early in it does.
class ScoresheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The columns a sheet can have. A run of X01 games alone has them at
    // these sections; a column's section is otherwise columnOf(column).
    enum Column
    {
        GameColumn,
        TurnColumn,
        PlayerColumn,
        DartsColumn,
        ScoreColumn,
        RemainingColumn,
        // Once the run has a match of more than one leg, each row names its
        // set and leg for a spreadsheet too; the view has its headings.
        SetColumn,
        LegColumn,
        ColumnCount, // those of a run of X01 games, with sets and legs
        // A Cricket turn's counted marks and points, after X01's score and
        // remaining where the run has both kinds of game.
        MarksColumn = ColumnCount,
        PointsColumn,
        EveryColumn
    };

    explicit ScoresheetModel(QObject* parent = nullptr);

    // The journal is the run's, as the game keeps it: it changes only in its
    // newest game, and games are added and taken back only at its end.
    // names holds the names of the game in play as the players' labels show
    // them now, one a player; that game goes by them.
    void setJournal(const DartJournal& journal, const QStringList& names);

    // The section a column is shown at, or -1 while the sheet has it not.
    int columnOf(Column column) const;

    // Which game of the journal a row belongs to, counted from 0.
    int gameOfRow(int row) const;
    // The row closing a won game, or a won leg of a match, rather than a turn.
    bool isWinRow(int row) const;
    // The row heading a leg of a match of more than one leg.
    bool isLegHeadingRow(int row) const;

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
            LegHeading, // opens a leg of a match of more than one leg
            Won,        // closes a won game, or a leg won
            Abandoned   // closes a game left by New Game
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
        SheetGame shape;
        QStringList names; // as shown
        QList<SheetTurn> turns;
        QList<CricketTurnCount> counts; // a turn each, in a game of Cricket
        qsizetype firstRow = 0;
        bool manyLegsSoFar = false; // this game or one before has more than one leg
        bool x01SoFar = false;      // this game or one before is one of X01
        bool cricketSoFar = false;  // or of Cricket
    };

    static void setWords(Row& row, int column, const char* words, const QList<int>& numbers = {});
    static Row newRow(int game, const QString& gameNumber, const SheetTurn* turn, bool manyLegs);
    static void appendRows(QList<Row>& rows, int number, const GameRows& game);
    void replaceRows(qsizetype first, const QList<Row>& next);
    // The sheet's columns become these; the views hear of each group of
    // columns that came or went.
    void setColumns(const QList<int>& next);

    QList<GameRows> games_;
    QList<Row> rows_;
    QStringList names_; // the game in play's, as shown
    // The columns shown, by section: X01's alone until the run has others.
    QList<int> columns_{GameColumn,  TurnColumn,  PlayerColumn,
                        DartsColumn, ScoreColumn, RemainingColumn};
};
