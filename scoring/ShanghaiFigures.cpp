// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ShanghaiFigures.h"

#include "ShanghaiRules.h"

QList<ShanghaiFigures> shanghaiFigures(const ShanghaiSettings& settings, const QList<Dart>& darts)
{
    ShanghaiState state = ShanghaiState::start(settings, {});
    QList<ShanghaiFigures> out(state.players.size());
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        const ShanghaiOutcome step = throwShanghaiDart(settings, state, dart);
        ShanghaiFigures& figures = out[step.thrower - 1];
        ++figures.darts;
        figures.points += step.points;
        figures.hits += step.points > 0 ? 1 : 0;
        figures.shanghai = figures.shanghai || step.shanghai;
        state = step.after;
    }
    return out;
}
