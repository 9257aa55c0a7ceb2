// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CountUpRules.h"

#include "MatchSettings.h"
#include "PracticeGame.h"

CountUpOutcome throwCountUpDart(const CountUpSettings& settings, const CountUpState& state,
                                const Dart& dart)
{
    CountUpOutcome out;
    out.dart = dart;
    out.thrower = state.CurrentPlayer;
    out.after = state;
    CountUpState& next = out.after;
    CountUpPlayer& player = next.player(out.thrower);
    out.scoreBefore = player.points - next.turnPoints;
    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    out.points = dart.value();
    player.points += out.points;
    next.turnPoints += out.points;
    out.turnPoints = next.turnPoints;
    out.total = player.points;
    out.turnOver = out.dartInTurn == MatchSettings::DartsPerTurn;
    if (!out.turnOver)
        return out;
    player.turns = static_cast<qint16>(player.turns + 1);

    bool allThrown = true;
    QList<int> points;
    for (const CountUpPlayer& p : next.players) {
        allThrown = allThrown && p.turns >= settings.rounds;
        points << p.points;
    }
    if (allThrown) {
        out.won = true;
        out.sharing = sharingBest(points, next.firstThrower);
        out.winner = out.sharing.first();
        next.over = true;
        next.sharing = out.sharing;
        return out;
    }
    next.CurrentPlayer = nextPlace(settings.players, out.thrower);
    next.turnDarts.clear();
    next.turnPoints = 0;
    return out;
}
