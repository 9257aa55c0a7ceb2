// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KillerFigures.h"

#include "KillerRules.h"

QList<KillerFigures> killerFigures(const KillerSettings& settings, const QList<Dart>& darts)
{
    KillerState state = KillerState::start(settings, {});
    QList<KillerFigures> out(state.players.size());
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        const KillerOutcome o = throwKillerDart(settings, state, dart);
        state = o.after;
        if (o.forNumber)
            continue;
        KillerFigures& f = out[o.thrower - 1];
        ++f.darts;
        if (o.becameKiller)
            f.dartsToKiller = f.darts;
        if (o.victim == 0)
            continue;
        ++out[o.victim - 1].livesLost;
        ++(o.victim == o.thrower ? f.ownLives : f.livesTaken);
    }
    return out;
}
