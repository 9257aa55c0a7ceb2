// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Fixture.h"
#include "Standings.h"
#include "TournamentSettings.h"

#include <QHash>
#include <QList>
#include <QString>

// A tournament as it stands: its settings, every fixture and who withdrew.
struct Tournament
{
    TournamentSettings settings;
    QList<Fixture> fixtures;
    QList<int> withdrawn;

    bool operator==(const Tournament&) const = default;
};

// A new tournament drawn from valid settings (see tournamentProblem).
Tournament drawTournament(const TournamentSettings& settings);

// The fixture of that id, or null.
const Fixture* findFixture(const Tournament& tournament, int id);

// The first fixture, by id, that a board can take: to play, both players
// known; 0 when none is.
int nextFixture(const Tournament& tournament);

// A board takes the fixture (to play, both players known), or the next one
// when id is 0: its id, or 0 when it cannot.
int claimFixture(Tournament& tournament, const QString& board, int id = 0);

// A board gives a fixture in play back, to be played again from the start.
bool releaseFixture(Tournament& tournament, int id);

// Enters a fixture's result, in play or still to play. A match has a
// winner, so level legs are refused, as are a bye's and a void fixture. In
// a knockout the winner goes on at once; the last group fixture done fills
// the knockout from the groups' tables.
bool recordResult(Tournament& tournament, int id, int homeLegs, int awayLegs,
                  const QHash<int, double>& averages = {});

// A player leaves: every fixture of theirs not yet played is void (in a
// knockout the other player goes through), what they played stands, and in
// a table they come below everyone still in.
void withdrawPlayer(Tournament& tournament, int player, const QHash<int, double>& averages = {});

// The players of each group, dealt by seed; one list of every player for a
// round robin, none for a knockout.
QList<QList<int>> tournamentGroups(const Tournament& tournament);

// The table of a group (or, group 0, of a round robin).
QList<Standing> groupStandings(const Tournament& tournament, int group,
                               const QHash<int, double>& averages = {});

// The knockout's winner, or Fixture::Undecided while it is being played
// (and for a round robin).
int champion(const Tournament& tournament);

// A knockout round's name, counted back from the final: "Final",
// "Semi-finals", "Quarter-finals", else "Round 2".
QString knockoutRoundName(int round, int rounds);

// "Group A", "Group B", ...
QString groupName(int group);
