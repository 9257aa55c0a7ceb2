// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketRules.h"

#include "MatchSettings.h"

#include <algorithm>

namespace {

qint16 nextPlace(const CricketSettings& settings, qint16 player)
{
    return static_cast<qint16>(player % settings.players + 1);
}

// Whether a's points beat b's under the rule; cut-throat counts against.
bool ahead(CricketRule rule, int a, int b)
{
    return rule == CricketRule::CutThroat ? a < b : a > b;
}

// Marks the dart on its target, scoring its extra marks where the rule
// lets them.
void markTarget(const CricketSettings& settings, CricketOutcome& out, CricketState& next)
{
    const qint16 face = settings.targets().at(out.target);
    CricketPlayer& player = next.player(out.thrower);
    const qint16 had = player.marks.at(out.target);
    out.closingMarks = static_cast<qint16>(qMin<int>(out.marks, 3 - had));
    player.marks[out.target] = static_cast<qint16>(had + out.closingMarks);
    out.marksOnTarget = player.marks.at(out.target);
    out.closed = had < 3 && out.marksOnTarget == 3;
    const qint16 extra = static_cast<qint16>(out.marks - out.closingMarks);

    if (extra > 0 && settings.rule != CricketRule::NoScore) {
        for (qint16 p = 1; p <= next.players.size(); ++p) {
            if (p == out.thrower || next.player(p).marks.at(out.target) == 3)
                continue;
            out.scoringMarks = extra;
            if (settings.rule == CricketRule::CutThroat)
                out.pointsTo[p - 1] += extra * face;
        }
        if (settings.rule == CricketRule::Standard && out.scoringMarks > 0)
            out.pointsTo[out.thrower - 1] = extra * face;
    }
    for (qint16 p = 1; p <= next.players.size(); ++p)
        next.player(p).points += out.pointsTo.at(p - 1);
    out.dead = isDead(next, out.target);

    if (!player.hasClosedAll() &&
        std::all_of(player.marks.cbegin(), player.marks.cend(), [](qint16 m) { return m == 3; })) {
        next.closings = static_cast<qint16>(next.closings + 1);
        player.closedAll = next.closings;
        out.closedAll = true;
    }
}

// Scores the leg to its winner and starts the next one, or ends the match.
void winLeg(const CricketSettings& settings, CricketOutcome& out, CricketState& next)
{
    out.legWon = true;
    CricketPlayer& winner = next.player(out.legWinner);
    winner.legs = static_cast<qint16>(winner.legs + 1);
    if (winner.legs == settings.legsToWin) {
        out.setWon = true;
        winner.sets = static_cast<qint16>(winner.sets + 1);
        out.matchWon = winner.sets == settings.setsToWin;
    }
    if (out.matchWon) {
        // The last leg's table stays, to be read.
        next.over = true;
        next.turnDarts.clear();
        next.turnMarks = 0;
        next.turnPoints = 0;
        return;
    }
    qint16 first = nextPlace(settings, next.legThrower);
    next.leg = static_cast<qint16>(next.leg + 1);
    if (out.setWon) {
        next.set = static_cast<qint16>(next.set + 1);
        next.leg = 1;
        for (CricketPlayer& p : next.players)
            p.legs = 0;
        next.setThrower = nextPlace(settings, next.setThrower);
        first = next.setThrower;
    }
    startCricketLeg(settings, next, first);
}

} // namespace

int CricketOutcome::points() const
{
    int sum = 0;
    for (int p : pointsTo)
        sum += p;
    return sum;
}

qint16 marksOf(const Dart& dart)
{
    if (dart.miss)
        return 0;
    switch (dart.kind) {
    case DartButton::Double:
        return 2;
    case DartButton::Triple:
        return 3;
    case DartButton::Single:
        break;
    }
    return 1;
}

qint16 cricketLeader(const CricketSettings& settings, const CricketState& state)
{
    qint16 leader = 0;
    for (qint16 p = 1; p <= state.players.size(); ++p) {
        const CricketPlayer& player = state.player(p);
        if (!player.hasClosedAll())
            continue;
        bool leads = true;
        for (qint16 other = 1; other <= state.players.size() && leads; ++other) {
            if (other != p && ahead(settings.rule, state.player(other).points, player.points))
                leads = false;
        }
        if (leads && (leader == 0 || player.closedAll < state.player(leader).closedAll))
            leader = p;
    }
    return leader;
}

qint16 roundLimitWinner(const CricketSettings& settings, const CricketState& state)
{
    qint16 best = state.legThrower;
    for (qint16 step = 1; step < state.players.size(); ++step) {
        const qint16 p =
            static_cast<qint16>((state.legThrower - 1 + step) % state.players.size() + 1);
        const CricketPlayer& player = state.player(p);
        const CricketPlayer& leader = state.player(best);
        // Only a strictly better player displaces one earlier in the order.
        if (ahead(settings.rule, player.points, leader.points) ||
            (player.points == leader.points && player.tableMarks() > leader.tableMarks()))
            best = p;
    }
    return best;
}

CricketOutcome throwCricketDart(const CricketSettings& settings, const CricketState& state,
                                const Dart& dart)
{
    CricketOutcome out;
    out.dart = dart;
    out.thrower = state.CurrentPlayer;
    out.after = state;
    out.pointsTo = QList<int>(state.players.size(), 0);
    CricketState& next = out.after;

    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    out.target = dart.miss ? -1 : int(settings.targets().indexOf(dart.segment));
    if (out.target >= 0) {
        out.marks = marksOf(dart);
        markTarget(settings, out, next);
    }
    next.turnMarks = static_cast<qint16>(next.turnMarks + out.countedMarks());
    next.turnPoints += out.points();
    out.turnMarks = next.turnMarks;
    out.turnPoints = next.turnPoints;

    // A leg is won the moment its winner is clear, in the middle of a turn
    // too, and in cut-throat by another's dart.
    out.legWinner = cricketLeader(settings, next);
    out.turnOver = out.legWinner != 0 || out.dartInTurn == MatchSettings::DartsPerTurn;
    if (!out.turnOver)
        return out;

    CricketPlayer& player = next.player(out.thrower);
    player.turns = static_cast<qint16>(player.turns + 1);
    if (out.legWinner == 0 && settings.roundLimit > 0) {
        bool allThrown = true;
        for (const CricketPlayer& p : next.players)
            allThrown = allThrown && p.turns >= settings.roundLimit;
        if (allThrown) {
            out.byRoundLimit = true;
            out.legWinner = roundLimitWinner(settings, next);
        }
    }
    if (out.legWinner != 0) {
        out.legEnd = next;
        winLeg(settings, out, next);
        return out;
    }
    next.CurrentPlayer = nextPlace(settings, out.thrower);
    next.turnDarts.clear();
    next.turnMarks = 0;
    next.turnPoints = 0;
    return out;
}
