// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ShanghaiRules.h"

#include "MatchSettings.h"
#include "PracticeGame.h"

int shanghaiPoints(qint16 round, const Dart& dart)
{
    return !dart.miss && dart.segment == round ? dart.value() : 0;
}

bool isShanghai(qint16 round, const QList<Dart>& darts)
{
    bool single = false;
    bool doubled = false;
    bool treble = false;
    for (const Dart& d : darts) {
        if (d.miss || d.segment != round)
            continue;
        single = single || d.kind == DartButton::Single;
        doubled = doubled || d.kind == DartButton::Double;
        treble = treble || d.kind == DartButton::Triple;
    }
    return single && doubled && treble;
}

ShanghaiOutcome throwShanghaiDart(const ShanghaiSettings& settings, const ShanghaiState& state,
                                  const Dart& dart)
{
    ShanghaiOutcome out;
    out.dart = dart;
    out.thrower = state.CurrentPlayer;
    out.after = state;
    ShanghaiState& next = out.after;
    ShanghaiPlayer& player = next.player(out.thrower);
    out.round = next.round();
    out.scoreBefore = player.points - next.turnPoints;
    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    out.points = shanghaiPoints(out.round, dart);
    player.points += out.points;
    next.turnPoints += out.points;
    out.turnPoints = next.turnPoints;
    out.total = player.points;
    out.shanghai = isShanghai(out.round, next.turnDarts);
    out.turnOver = out.dartInTurn == MatchSettings::DartsPerTurn;
    if (!out.turnOver)
        return out;
    player.turns = static_cast<qint16>(player.turns + 1);

    bool allThrown = true;
    for (const ShanghaiPlayer& p : next.players)
        allThrown = allThrown && p.turns >= settings.rounds;
    if (out.shanghai) {
        out.won = true;
        out.sharing = {out.thrower};
    } else if (allThrown) {
        out.won = true;
        QList<int> points;
        for (const ShanghaiPlayer& p : next.players)
            points << p.points;
        out.sharing = sharingBest(points, next.firstThrower);
    }
    if (out.won) {
        out.winner = out.sharing.first();
        next.over = true;
        next.shanghai = out.shanghai;
        next.sharing = out.sharing;
        return out;
    }
    next.CurrentPlayer = nextPlace(settings.players, out.thrower);
    next.turnDarts.clear();
    next.turnPoints = 0;
    return out;
}
