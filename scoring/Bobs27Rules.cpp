// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Bobs27Rules.h"

#include "MatchSettings.h"
#include "PracticeGame.h"

qint16 bobs27Winner(const Bobs27State& state)
{
    // A finisher ranks above anyone out; scores out are 0 or below and
    // above -50, so the double reached orders them first.
    QList<int> ranks;
    for (const Bobs27Player& p : state.players)
        ranks << (p.finished() ? 1000000 + p.score : p.round * 1000 + p.score);
    return bestInOrder(ranks, state.firstThrower);
}

Bobs27Outcome throwBobs27Dart(const Bobs27Settings& settings, const Bobs27State& state,
                              const Dart& dart)
{
    Bobs27Outcome out;
    out.dart = dart;
    out.thrower = state.CurrentPlayer;
    out.after = state;
    Bobs27State& next = out.after;
    Bobs27Player& player = next.player(out.thrower);
    out.scoreBefore = player.score - next.turnPoints;
    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    out.round = player.round;
    out.hit = dart.isDouble() && dart.segment == bobs27Segment(player.round);
    if (out.hit) {
        out.points = bobs27Value(player.round);
        player.score += out.points;
        next.turnHits = static_cast<qint16>(next.turnHits + 1);
        next.turnPoints += out.points;
    }
    out.turnHits = next.turnHits;
    out.turnPoints = next.turnPoints;
    // Hits only add, so a turn is always three darts.
    out.turnOver = out.dartInTurn == MatchSettings::DartsPerTurn;
    if (out.turnOver) {
        if (next.turnHits == 0) {
            out.penalty = bobs27Value(player.round);
            player.score -= out.penalty;
        }
        out.out = player.score <= 0;
        player.out = out.out;
        if (!out.out)
            player.round = static_cast<qint16>(player.round + 1);
        out.finished = player.finished();
    }
    out.score = player.score;
    if (!out.turnOver)
        return out;

    next.turnDarts.clear();
    next.turnHits = 0;
    next.turnPoints = 0;
    // The next who is still playing; everyone else sits out.
    qint16 p = out.thrower;
    for (qint16 step = 0; step < settings.players; ++step) {
        p = nextPlace(settings.players, p);
        if (next.player(p).playing()) {
            next.CurrentPlayer = p;
            return out;
        }
    }
    out.won = true;
    out.winner = bobs27Winner(next);
    next.over = true;
    next.winner = out.winner;
    return out;
}
