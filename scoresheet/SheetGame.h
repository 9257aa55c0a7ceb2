// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketFigures.h"
#include "CricketSettings.h"
#include "DartJournal.h"
#include "Scoresheet.h"

#include <QList>
#include <QtGlobal>

// What the sheet needs to know of a game besides its darts, whatever its
// variant: X01's from its settings, another's from its options.
struct SheetGame
{
    bool x01 = true;
    bool cricket = false;
    CricketSettings cricketSettings; // a game of Cricket's
    qint16 players = 2;
    qint16 legsToWin = 1;
    qint16 setsToWin = 1;
    int startScore = 301; // X01's

    bool manyLegs() const { return legsToWin > 1 || setsToWin > 1; }
    bool withSets() const { return setsToWin > 1; }
};

SheetGame sheetGame(const GameRecord& game);

// What a Cricket turn counted: the marks that closed a number or scored,
// and the points it made (in cut-throat, those given to the others).
struct CricketTurnCount
{
    qint16 marks = 0;
    int points = 0;
    bool operator==(const CricketTurnCount&) const = default;
};

// Each turn's count, a turn each, the darts replayed from the game's start.
QList<CricketTurnCount> cricketTurnCounts(const CricketSettings& settings,
                                          const QList<SheetTurn>& turns);

// The Cricket figures of each leg of the game, a player each, as the legs
// come in its turns; a leg begun and not yet thrown in has none.
QList<QList<CricketFigures>> cricketFiguresOf(const GameRecord& game);
