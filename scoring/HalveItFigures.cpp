// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HalveItFigures.h"

#include "HalveItRules.h"

QList<HalveItFigures> halveItFigures(const HalveItSettings& settings, const QList<Dart>& darts)
{
    HalveItState state = HalveItState::start(settings, {});
    HalveItFigures fresh;
    fresh.perRound = QList<int>(halveItTargets().size(), 0);
    QList<HalveItFigures> out(state.players.size(), fresh);
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        const HalveItOutcome o = throwHalveItDart(settings, state, dart);
        HalveItFigures& f = out[o.thrower - 1];
        ++f.darts;
        f.perRound[o.round - 1] += o.points;
        f.score = o.score;
        if (o.turnOver)
            ++(o.halved ? f.halvings : f.roundsHit);
        state = o.after;
    }
    return out;
}
