// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketSettings.h"
#include "CricketState.h"
#include "Dart.h"

#include <QList>
#include <QtGlobal>
#include <optional>

// What one Cricket dart did. There is no bust: every dart stands.
struct CricketOutcome
{
    Dart dart;
    qint16 thrower = 1;
    qint16 dartInTurn = 1;    // 1 to 3
    int target = -1;          // its index in the settings' targets; -1 for none
    qint16 marks = 0;         // what the dart marked: single 1, double 2, treble 3
    qint16 closingMarks = 0;  // of them, those that went towards three
    qint16 marksOnTarget = 0; // the thrower's on the target after it, 0 to 3
    qint16 scoringMarks = 0;  // of the rest, those that scored
    bool closed = false;      // this dart closed the number for the thrower
    bool closedAll = false;   // and with it the last target the thrower had open
    bool dead = false;        // every player has the number closed after it
    // The points the dart made for each player (cut-throat: given to the
    // opponents who have it open), a player each.
    QList<int> pointsTo;
    qint16 turnMarks = 0;  // the turn's counted marks with this dart
    int turnPoints = 0;    // and its points
    bool turnOver = false; // the next dart is another player's, or a new leg's
    bool legWon = false;
    bool setWon = false;
    bool matchWon = false;
    bool byRoundLimit = false; // the leg was decided at the end of its last round
    qint16 legWinner = 0;
    CricketState after; // the match once the dart is applied
    // For a dart that won a leg, the match as the dart left it, before the
    // next leg's fresh table: what the board shows while the win is told.
    std::optional<CricketState> legEnd;

    // Marks that closed a number or scored: those MPR counts.
    qint16 countedMarks() const { return static_cast<qint16>(closingMarks + scoringMarks); }
    int points() const;
};

// The marks a dart makes on its own segment, whatever the targets.
qint16 marksOf(const Dart& dart);
CricketOutcome throwCricketDart(const CricketSettings& settings, const CricketState& state,
                                const Dart& dart);
// Who wins the leg now, without waiting for the round limit: the player
// who has closed every target and leads on points (cut-throat: trails), the
// first of them to close on equal points; 0 for nobody yet.
qint16 cricketLeader(const CricketSettings& settings, const CricketState& state);
// Who takes the leg at the round limit: the most points (cut-throat: the
// fewest), then the most marks, then the earliest in this leg's order.
qint16 roundLimitWinner(const CricketSettings& settings, const CricketState& state);
