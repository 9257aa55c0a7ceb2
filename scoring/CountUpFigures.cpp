// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CountUpFigures.h"

#include "CountUpRules.h"

QList<CountUpFigures> countUpFigures(const CountUpSettings& settings, const QList<Dart>& darts)
{
    CountUpState state = CountUpState::start(settings, {});
    QList<CountUpFigures> out(state.players.size());
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        const CountUpOutcome step = throwCountUpDart(settings, state, dart);
        CountUpFigures& figures = out[step.thrower - 1];
        ++figures.darts;
        figures.points += step.points;
        state = step.after;
    }
    return out;
}
