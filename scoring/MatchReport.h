// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "MatchSettings.h"
#include "Scoresheet.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One player's line of a match's summary.
struct MatchReportPlayer
{
    QString name;             // as the messages name them
    int legs = 0;             // legs won over the whole match
    int sets = 0;             // sets won
    PlayerStatistics figures; // the scoresheet's own
    int nineDartLegs = 0;     // legs of 501 won in nine darts

    bool operator==(const MatchReportPlayer&) const = default;
};

// What a match that is over comes to, player by player, in throwing order.
struct MatchReport
{
    MatchSettings settings;
    qint16 winner = 0; // 0 while nobody has won
    QList<MatchReportPlayer> players;
};

// What the players choose from a match's summary.
enum class SummaryChoice
{
    Close,   // the play-again question follows
    Rematch, // the same players and options, the next player throwing first
    NewMatch // set up another match
};

// The summary of a game of the journal: its names are the record's.
MatchReport matchReport(const GameRecord& game);

// A leg of 501 won in nine darts, the fewest there can be.
bool isNineDartLeg(const MatchSettings& settings, int darts);

// The darts the player threw in the leg of set and leg, in the game's turns.
int dartsInLeg(const QList<SheetTurn>& turns, qint16 player, qint16 set, qint16 leg);

// Whether a match ends with its summary: any match but the program's own
// game of 301.
bool showsMatchSummary(const MatchSettings& settings);
