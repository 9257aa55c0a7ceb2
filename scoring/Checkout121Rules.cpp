// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout121Rules.h"

#include "MatchSettings.h"

namespace {

// The next player after this one who has targets still to play; 0 for
// none.
qint16 nextToThrow(const Checkout121Settings& settings, const Checkout121State& state, qint16 after)
{
    const qsizetype count = state.players.size();
    for (qsizetype step = 1; step <= count; ++step) {
        const auto p = static_cast<qint16>((after - 1 + step) % count + 1);
        if (!state.player(p).done(settings))
            return p;
    }
    return 0;
}

void nextTarget(Checkout121Player& player, qint16 target)
{
    player.played = static_cast<qint16>(player.played + 1);
    player.target = target;
    player.left = target;
    player.turnsOnTarget = 0;
    player.dartsOnTarget = 0;
}

} // namespace

qint16 targetAfterMiss(const Checkout121Settings& settings, qint16 target)
{
    if (settings.afterMiss == Checkout121Miss::OneLess)
        return qMax(Checkout121Settings::FirstTarget, static_cast<qint16>(target - 1));
    return Checkout121Settings::FirstTarget;
}

qint16 checkout121Winner(const Checkout121State& state)
{
    const qsizetype count = state.players.size();
    qint16 best = state.firstThrower;
    for (qsizetype step = 1; step < count; ++step) {
        const auto p = static_cast<qint16>((state.firstThrower - 1 + step) % count + 1);
        const Checkout121Player& player = state.player(p);
        const Checkout121Player& leader = state.player(best);
        if (player.finished > leader.finished ||
            (player.finished == leader.finished && player.highest > leader.highest))
            best = p;
    }
    return best;
}

Checkout121Outcome throwCheckout121Dart(const Checkout121Settings& settings,
                                        const Checkout121State& state, const Dart& dart)
{
    Checkout121Outcome out;
    out.dart = dart;
    out.after = state;
    Checkout121State& next = out.after;
    out.thrower = state.CurrentPlayer;
    Checkout121Player& player = next.player(out.thrower);
    out.target = player.target;
    out.scoreBefore = player.left;
    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    player.dartsOnTarget = static_cast<qint16>(player.dartsOnTarget + 1);
    out.dartsUsed = player.dartsOnTarget;

    const int rest = player.left - next.turnPoints - dart.value();
    out.bustReason = bustReason(FinishRule::Double, rest, dart);
    out.bust = out.bustReason != BustReason::None;
    out.turnPoints = static_cast<qint16>(next.turnPoints + dart.value());
    if (!out.bust) {
        out.points = dart.value();
        next.turnPoints = out.turnPoints;
        out.finished = rest == 0;
    }
    // A bust gives the whole turn's score back.
    out.left = out.bust ? player.left : static_cast<qint16>(player.left - next.turnPoints);
    out.turnOver = out.bust || out.finished || out.dartInTurn == MatchSettings::DartsPerTurn;
    out.nextTarget = player.target;
    if (!out.turnOver)
        return out;

    if (out.finished) {
        player.finished = static_cast<qint16>(player.finished + 1);
        player.highest = qMax(player.highest, player.target);
        player.dartsInFinishes += player.dartsOnTarget;
        out.nextTarget = static_cast<qint16>(player.target + 1);
        nextTarget(player, out.nextTarget);
    } else {
        player.left = out.left;
        player.turnsOnTarget = static_cast<qint16>(player.turnsOnTarget + 1);
        if (player.turnsOnTarget == Checkout121Settings::TurnsPerTarget) {
            out.missed = true;
            out.nextTarget = targetAfterMiss(settings, player.target);
            nextTarget(player, out.nextTarget);
        }
    }
    next.turnDarts.clear();
    next.turnPoints = 0;
    const qint16 following = nextToThrow(settings, next, out.thrower);
    if (following == 0) {
        next.over = true;
        next.winner = checkout121Winner(next);
        out.matchWon = true;
        out.winner = next.winner;
    } else {
        next.CurrentPlayer = following;
    }
    return out;
}
