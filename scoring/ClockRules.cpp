// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ClockRules.h"

#include "MatchSettings.h"
#include "PracticeGame.h"

bool clockHit(const ClockSettings& settings, qint16 target, const Dart& dart)
{
    if (dart.miss || dart.segment != clockTarget(target))
        return false;
    switch (settings.hits) {
    case ClockHits::Any:
        return true;
    case ClockHits::Doubles:
        return dart.isDouble();
    case ClockHits::Trebles:
        // The bull has no treble: its double stands in for one.
        return dart.segment == 25 ? dart.isDouble() : dart.isTriple();
    }
    return false;
}

ClockOutcome throwClockDart(const ClockSettings& settings, const ClockState& state,
                            const Dart& dart)
{
    ClockOutcome out;
    out.dart = dart;
    out.thrower = state.CurrentPlayer;
    out.after = state;
    ClockState& next = out.after;
    ClockPlayer& player = next.player(out.thrower);
    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    out.target = player.target;
    out.hit = clockHit(settings, player.target, dart);
    if (out.hit) {
        next.turnHits = static_cast<qint16>(next.turnHits + 1);
        if (player.target == ClockSettings::Targets - 1) {
            player.target = ClockSettings::Targets;
        } else {
            qint16 steps = 1;
            if (settings.skip)
                steps = dart.isTriple() ? 3 : dart.isDouble() ? 2 : 1;
            // A skip past 20 stops at the bull.
            player.target = qMin<qint16>(static_cast<qint16>(player.target + steps),
                                         ClockSettings::Targets - 1);
        }
    }
    out.reached = player.target;
    out.turnHits = next.turnHits;
    out.won = player.target == ClockSettings::Targets;
    out.turnOver = out.won || out.dartInTurn == MatchSettings::DartsPerTurn;
    if (!out.turnOver)
        return out;
    player.turns = static_cast<qint16>(player.turns + 1);
    if (out.won) {
        next.over = true;
        next.winner = out.thrower;
        return out;
    }
    next.CurrentPlayer = nextPlace(settings.players, out.thrower);
    next.turnDarts.clear();
    next.turnHits = 0;
    return out;
}
