// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

enum class TournamentFormat
{
    RoundRobin,         // every pair meets once, or twice with home and away
    Knockout,           // one bracket, byes to the top seeds
    GroupsThenKnockout, // round robins in groups, the first of each to a knockout
};

enum class KnockoutDraw
{
    Seeded, // the players in the order given are the seeds
    Random, // the order is drawn from drawSeed, and then seeded as drawn
};

// Everything an organiser chooses for a tournament. The players are named in
// seed order; fixtures and standings refer to a player by their index here.
struct TournamentSettings
{
    static constexpr int MinPlayers = 2;
    static constexpr int MaxPlayers = 64;
    static constexpr int MinGroupSize = 3;
    static constexpr int MaxGroupSize = 8;

    QString name;
    QStringList players;
    TournamentFormat format = TournamentFormat::RoundRobin;
    // Round robin and groups: each pair meets twice, each at home once.
    bool homeAndAway = false;
    // Knockout: how the bracket is drawn; a random draw is repeatable from
    // its seed, so every board draws the same bracket.
    KnockoutDraw draw = KnockoutDraw::Seeded;
    quint32 drawSeed = 0;
    // Groups: the most players a group holds (the fewest groups that keep
    // to it are made) and how many of each go through.
    int groupSize = 4;
    int throughPerGroup = 2;

    bool operator==(const TournamentSettings&) const = default;
};

// Why the settings make no tournament, in words for the organiser; empty
// when they do.
QString tournamentProblem(const TournamentSettings& settings);

// The format as the organiser chose it: "Round robin, home and away".
QString tournamentFormatName(const TournamentSettings& settings);

// The number of groups the settings make, 0 for a format without groups.
int tournamentGroupCount(const TournamentSettings& settings);
