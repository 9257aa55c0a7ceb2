// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Fixture.h"
#include "TournamentSettings.h"

#include <QList>

// Every pair of the players once (or, home and away, twice: the second half
// of the rounds the first's with home and away turned round), by the circle
// method: the first player stays put and the others turn round them one
// place a round. With an odd number one player sits each round out, so no
// fixture is a bye. Rounds from 1, slots in each round from 0; ids 0.
QList<Fixture> drawRoundRobin(const QList<int>& players, bool homeAndAway);

// The bracket's lines from the top, as seed numbers from 0: seeds 1 and 2
// at opposite ends, so they meet only in the final, and each first-round
// pair adding up to the bracket's size (1 against 8, 4 against 5, ...).
QList<int> bracketOrder(int size);

// The smallest power of two holding that many players.
int bracketSize(int players);

// The whole bracket, every round: the first round's pairs from the seeds
// (the players in the order given, or shuffled from the seed first), the
// places beyond the players byes, which therefore fall to the top seeds and
// never meet each other; a bye is played at once and its player is already
// in the second round. The later rounds' places are Undecided until then.
QList<Fixture> drawKnockout(const QList<int>& players, KnockoutDraw draw, quint32 seed);

// The players in the order given, shuffled from the seed: the same seed
// draws the same order on every computer.
QList<int> shuffledPlayers(const QList<int>& players, quint32 seed);

// The groups' players, dealt snake-wise by seed (A B C C B A A B C ...), so
// the groups are as even as the seeds allow.
QList<QList<int>> dealGroups(const QList<int>& players, int groups);

// Every fixture of the tournament, with ids from 1 in the order they are
// meant to be played: round by round (a round of every group before the
// next), then the knockout. A knockout after groups is drawn with its
// places Undecided, filled when the last group fixture is done.
QList<Fixture> drawFixtures(const TournamentSettings& settings);

// Moves a bracket on as far as it goes: a withdrawn player's fixture still
// to play is void and the other player goes through (a walkover); a
// fixture against a bye is played at once; every decided fixture's winner
// takes their place in the next round (the upper of two fixtures' winner at
// home). A fixture of two byes, or of two withdrawn players, sends a bye on.
void advanceKnockout(QList<Fixture>& fixtures, const QList<int>& withdrawn);
