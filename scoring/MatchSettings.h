// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QtGlobal>

// What a player's first scoring dart of a leg must be.
enum class StartRule
{
    Straight, // any dart
    Double,   // a double
    Master    // a double or a treble
};

// What the dart that reaches zero must be.
enum class FinishRule
{
    Straight, // any dart
    Double,   // a double
    Master    // a double or a treble
};

// How the first thrower of a match is chosen: a player named in the
// options, the winner of a bull-off the players throw and then tell, or a
// draw. Either way firstThrower holds the player once the match starts.
enum class FirstThrow
{
    Player,
    BullOff,
    Random
};

// Everything that makes one match differ from another. The default value
// is the program's own game: two players counting down from the start
// score below, any dart in and out, one leg, player 1 throwing first.
struct MatchSettings
{
    qint16 startScore = 301;
    StartRule startRule = StartRule::Straight;
    FinishRule finishRule = FinishRule::Straight;
    qint16 legsToWin = 1; // legs that win a set
    qint16 setsToWin = 1; // sets that win the match
    qint16 players = 2;
    qint16 firstThrower = 1; // of the first leg; each later leg moves on by one
    FirstThrow firstThrow = FirstThrow::Player;

    static constexpr qint16 DartsPerTurn = 3;
    // A board and its window have room for this many players.
    static constexpr qint16 MostPlayers = 8;

    bool operator==(const MatchSettings&) const = default;
};
