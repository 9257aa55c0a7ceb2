// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "Match.h"
#include "MatchSettings.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The most three darts score.
constexpr qint16 MostVisitTotal = 180;

// Whether three darts can score exactly this total: 0 to 180, but not
// 163, 166, 169, 172, 173, 175, 176, 178 or 179.
bool visitTotalPossible(int total);

// What a possible total does to a thrower who has left this much.
enum class VisitResult
{
    Scores,  // comes off the score, and the turn passes
    Busts,   // more than is left, 1 left under a double or master finish,
             // or 0 reached where no three darts finish that score
    Finishes // reaches 0 on a finish the rule allows
};
VisitResult visitResult(FinishRule rule, int left, int total);

// The numbers of darts, 1 to 3, that can finish this score under the rule:
// each count from the fewest darts that do it up to three, as a miss can
// come first. Empty where no three darts finish it.
QList<qint16> finishingDartCounts(FinishRule rule, int left);

// The numbers of darts at a double (as countsAtDouble counts them) that a
// visit of this total in this many darts can have had, the fewest first.
// One number is known and need not be asked.
QList<qint16> dartsAtDoubleChoices(FinishRule rule, int left, int total, int darts);

// Whether the thrower has their first scoring dart of the leg behind them
// (always so under a straight start).
bool throwerIsIn(const MatchSettings& settings, const Match& match);

// Why this visit cannot be entered for the thrower now, as a sentence; empty
// when it can. Only whole turns are taken, and only from a player who is
// in: under a double or master start the opening dart is entered as a dart.
QString visitRefusal(const MatchSettings& settings, const Match& match, const Visit& visit);

// What the visit does, as one outcome a dart it counts: every dart but the
// last scores nothing, and the last carries the whole total, its bust or
// its finish, and the match after the turn. The visit must be allowed
// (visitRefusal empty).
QList<DartOutcome> throwVisit(const MatchSettings& settings, const Match& match,
                              const Visit& visit);

// The match after one record of the journal: a dart through throwDart, or
// a visit's dart, the last of which applies the visit's total.
DartOutcome throwRecord(const MatchSettings& settings, const Match& match,
                        const DartRecord& record);
