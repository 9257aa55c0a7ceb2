// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

enum class FixtureState
{
    ToPlay,
    InPlay, // taken by a board
    Played,
    Void, // never to be played: a withdrawn player's, or a bye's in a bracket of withdrawals
};

enum class FixtureStage
{
    RoundRobin,
    Group,
    Knockout,
};

// One match of a tournament. Its players are indices into the tournament's
// players; a knockout's later rounds hold Undecided until the winners
// before them are known.
struct Fixture
{
    static constexpr int Undecided = -1;
    static constexpr int Bye = -2;

    int id = 0;
    FixtureStage stage = FixtureStage::RoundRobin;
    int group = 0; // the group, from 0, in the group stage; 0 otherwise
    int round = 1; // from 1
    int slot = 0;  // its place in the round; in a bracket, from the top
    int home = Undecided;
    int away = Undecided;
    FixtureState state = FixtureState::ToPlay;
    int homeLegs = 0;
    int awayLegs = 0;
    QString board; // the board that has it in play

    bool isBye() const { return home == Bye || away == Bye; }
    bool involves(int player) const { return home == player || away == player; }
    // Both players known and real: a match a board can take.
    bool isMatch() const { return home >= 0 && away >= 0; }
    // The player who won a played fixture (a bye's player too); Undecided
    // for any other.
    int winner() const;

    bool operator==(const Fixture&) const = default;
};
