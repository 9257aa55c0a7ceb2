// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "MatchSettings.h"
#include "VariantOption.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// One dart as it was entered, and what the rules made of it.
struct DartRecord
{
    Dart dart;              // where it landed
    qint16 points = 0;      // what it counted for in the turn
    qint16 player = 1;      // the thrower, numbered from 1
    qint16 dartInTurn = 1;  // 1 to 3
    qint16 scoreBefore = 0; // thrower's remaining score before this turn
    qint16 turnScore = 0;   // the turn's running total after this dart, a busting one included
    bool bust = false;      // this dart bust the turn
    bool win = false;       // this dart won the game (the match)
    bool legWon = false;    // this dart finished its leg
    qint16 set = 1;         // the set and the leg, within its set, it was thrown in
    qint16 leg = 1;
    // One of the darts of a visit entered as its total: each scores nothing
    // but the last, which carries the total (points and turnScore), its bust
    // or its finish; none has a segment of its own (dart is a miss).
    bool visit = false;
    // A visit's dart the player said was thrown at a double; a dart entered
    // by itself is counted from where it landed instead.
    bool atDouble = false;

    bool operator==(const DartRecord&) const = default;
};

// A whole turn of X01 entered as its total, the way many players score:
// the total, the darts it took (three, or fewer on a finish) and how many
// of them were thrown at a double, for the checkout percentage.
struct Visit
{
    qint16 total = 0;
    qint16 darts = 3;
    qint16 atDouble = 0;

    bool operator==(const Visit&) const = default;
};

// One game of this run: its darts in order, and how it ended.
struct GameRecord
{
    enum class End
    {
        InProgress, // still being played
        Won,        // the last dart won it
        Abandoned   // left by a confirmed New Game
    };
    QList<DartRecord> darts;
    End end = End::InProgress;
    MatchSettings settings; // what the game was played to, when it is X01
    // The game's variant by its registry id, empty for X01 (every game kept
    // before there were others), and for another variant its options.
    QString variant;
    VariantValues values;
    // The players' names as the game was played: those of the game before
    // when it begins, changed by a renaming while it is in play, and kept
    // as they were once it is over.
    QStringList names;

    bool operator==(const GameRecord&) const = default;
};

// Whether the game is one of X01, scored by its settings alone.
inline bool isX01(const GameRecord& game)
{
    return game.variant.isEmpty();
}

// A step Redo can put back: a dart taken back by Undo, a visit taken back
// whole, or a New Game.
struct RedoStep
{
    bool newGame = false;
    Dart dart;
    std::optional<Visit> visit;

    bool operator==(const RedoStep&) const = default;
};

// The record of this run's games, oldest first; the last is the one being
// played. It lives as long as the window and is never written anywhere.
using DartJournal = QList<GameRecord>;

// The short form of a dart: "T20", "S5", "D25", "Miss"; a visit's dart has
// none, and is empty.
QString dartCode(const DartRecord& dart);

// The dart as the menus name it: "Triple 20", "Single 5", "Bullseye!",
// "Double Bullseye!", "Miss"; a visit's "Visit of 100".
QString dartName(const DartRecord& dart);

// A visit as the menus name it: "Visit of 100".
QString visitName(qint16 total);
