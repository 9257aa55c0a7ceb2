// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KillerRules.h"

#include "MatchSettings.h"

namespace {

// The next player after this one who passes the test; 0 for none.
template <typename Test> qint16 nextAfter(const KillerState& state, qint16 after, Test test)
{
    const qsizetype count = state.players.size();
    for (qsizetype step = 1; step <= count; ++step) {
        const auto p = static_cast<qint16>((after - 1 + step) % count + 1);
        if (test(state.player(p)))
            return p;
    }
    return 0;
}

void chooseNumber(KillerOutcome& out, KillerState& next)
{
    out.forNumber = true;
    out.turnOver = true;
    const Dart& dart = out.dart;
    // A miss, the bull or a number taken already is thrown again.
    if (!dart.miss && dart.segment != 25) {
        out.owner = next.owner(dart.segment);
        if (out.owner == 0) {
            out.took = dart.segment;
            next.player(out.thrower).number = dart.segment;
        }
    }
    next.turnDarts.clear();
    if (out.took == 0)
        return;
    const qint16 without =
        nextAfter(next, out.thrower, [](const KillerPlayer& p) { return p.number == 0; });
    // Once every number is taken, the game begins with the first thrower.
    next.CurrentPlayer = without != 0 ? without : next.firstThrower;
}

} // namespace

KillerOutcome throwKillerDart(const KillerSettings&, const KillerState& state, const Dart& dart)
{
    KillerOutcome out;
    out.dart = dart;
    out.after = state;
    KillerState& next = out.after;
    out.thrower = state.CurrentPlayer;
    if (state.choosing()) {
        chooseNumber(out, next);
        return out;
    }

    next.turnDarts.append(dart);
    out.dartInTurn = static_cast<qint16>(next.turnDarts.size());
    KillerPlayer& thrower = next.player(out.thrower);
    if (dart.isDouble() && dart.segment != 25)
        out.owner = next.owner(dart.segment);
    if (out.owner == out.thrower && !thrower.killer) {
        thrower.killer = true;
        next.turnKiller = true;
        out.becameKiller = true;
    } else if (out.owner != 0 && thrower.killer && !next.player(out.owner).out()) {
        // A killer's own double takes their own life too.
        KillerPlayer& victim = next.player(out.owner);
        victim.lives = static_cast<qint16>(victim.lives - 1);
        out.victim = out.owner;
        out.livesLeft = victim.lives;
        next.turnLives = static_cast<qint16>(next.turnLives + 1);
    }
    out.turnLives = next.turnLives;
    out.killerInTurn = next.turnKiller;

    qint16 alive = 0;
    qint16 last = 0;
    for (qint16 p = 1; p <= next.players.size(); ++p) {
        if (!next.player(p).out()) {
            ++alive;
            last = p;
        }
    }
    out.matchWon = alive == 1;
    out.turnOver = out.matchWon || thrower.out() || out.dartInTurn == MatchSettings::DartsPerTurn;
    if (out.matchWon) {
        next.over = true;
        next.winner = last;
        out.winner = last;
    }
    if (!out.turnOver)
        return out;
    next.turnDarts.clear();
    next.turnLives = 0;
    next.turnKiller = false;
    if (!out.matchWon)
        next.CurrentPlayer =
            nextAfter(next, out.thrower, [](const KillerPlayer& p) { return !p.out(); });
    return out;
}
