// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One figure of one player of one match of a game other than X01 and
// Cricket, as the history keeps it in game_figures: a row a figure, named,
// a whole number each, so a new game adds names rather than a table. A
// figure that a match does not have (Around the Clock's darts to finish
// when not finished) is left out.
struct GameFigure
{
    int place = 1;
    QString figure;
    qint64 value = 0;

    bool operator==(const GameFigure&) const = default;
};

// The figures' names, as they are stored; never changed once released.
namespace GameFigureName {
inline constexpr char Darts[] = "darts";
inline constexpr char Points[] = "points"; // a game's final score or points
inline constexpr char Reached[] = "reached";
inline constexpr char FinishDarts[] = "finish_darts";          // Around the Clock
inline constexpr char Hits[] = "hits";                         // Bob's 27, Shanghai
inline constexpr char Out[] = "out";                           // Bob's 27: 1 when gone out
inline constexpr char ShanghaiWon[] = "shanghai";              // Shanghai: 1 for one
inline constexpr char RoundsHit[] = "rounds_hit";              // Halve-It
inline constexpr char Halvings[] = "halvings";                 // Halve-It
inline constexpr char Played[] = "played";                     // Checkout 121: targets done
inline constexpr char Finished[] = "finished";                 // Checkout 121: targets finished
inline constexpr char Highest[] = "highest";                   // Checkout 121
inline constexpr char DartsInFinishes[] = "darts_in_finishes"; // Checkout 121
inline constexpr char LivesTaken[] = "lives_taken";            // Killer
inline constexpr char LivesLost[] = "lives_lost";              // Killer
inline constexpr char OwnLives[] = "own_lives";                // Killer
inline constexpr char DartsToKiller[] = "darts_to_killer";     // Killer
} // namespace GameFigureName

// Whether the history keeps figures in game_figures for the game of this
// registry id.
bool hasGameFigures(const QString& variant);

// Every player's figures of a game of those, worked out by replaying its
// darts with the game's own figures function, in the order of throw; none
// for any other game.
QList<GameFigure> gameFigures(const GameRecord& game);
