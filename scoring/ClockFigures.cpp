// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ClockFigures.h"

#include "ClockRules.h"

QList<ClockFigures> clockFigures(const ClockSettings& settings, const QList<Dart>& darts)
{
    ClockState state = ClockState::start(settings, {});
    QList<ClockFigures> out(state.players.size());
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        const ClockOutcome step = throwClockDart(settings, state, dart);
        ClockFigures& figures = out[step.thrower - 1];
        ++figures.darts;
        ++figures.dartsAt[step.target];
        figures.reached = step.reached;
        figures.finished = step.won;
        state = step.after;
    }
    return out;
}
