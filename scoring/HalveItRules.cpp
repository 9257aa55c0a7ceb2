// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HalveItRules.h"

#include "MatchSettings.h"

int halvedScore(int score)
{
    return (score + 1) / 2;
}

qint16 halveItWinner(const HalveItState& state)
{
    const qsizetype count = state.players.size();
    qint16 best = state.firstThrower;
    for (qsizetype step = 1; step < count; ++step) {
        const auto p = static_cast<qint16>((state.firstThrower - 1 + step) % count + 1);
        if (state.player(p).score > state.player(best).score)
            best = p;
    }
    return best;
}

HalveItOutcome throwHalveItDart(const HalveItSettings& settings, const HalveItState& state,
                                const Dart& dart)
{
    HalveItOutcome out;
    out.dart = dart;
    out.after = state;
    HalveItState& next = out.after;
    out.thrower = state.CurrentPlayer;
    out.round = state.round();
    out.target = state.target();
    if (next.turnDarts.isEmpty())
        next.scoreBefore = next.player(out.thrower).score;
    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    out.points = out.target.points(dart);
    next.turnPoints += out.points;
    HalveItPlayer& player = next.player(out.thrower);
    player.score += out.points;
    out.turnPoints = next.turnPoints;
    out.scoreBefore = next.scoreBefore;
    out.turnOver = out.dartInTurn == MatchSettings::DartsPerTurn;
    if (out.turnOver) {
        if (next.turnPoints == 0) {
            out.halved = true;
            player.score = halvedScore(player.score);
        }
        player.turns = static_cast<qint16>(player.turns + 1);
        next.turnDarts.clear();
        next.turnPoints = 0;
        next.scoreBefore = 0;
        next.CurrentPlayer = static_cast<qint16>(out.thrower % settings.players + 1);
        // Every player throws every round, so the game ends with the last
        // thrower's last round.
        if (next.player(next.CurrentPlayer).turns == halveItTargets().size()) {
            next.over = true;
            next.winner = halveItWinner(next);
            out.matchWon = true;
            out.winner = next.winner;
        }
    }
    out.score = player.score;
    return out;
}
