// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Bobs27Figures.h"

#include "Bobs27Rules.h"

int Bobs27Figures::totalHits() const
{
    int sum = 0;
    for (int h : hits)
        sum += h;
    return sum;
}

QList<Bobs27Figures> bobs27Figures(const Bobs27Settings& settings, const QList<Dart>& darts)
{
    Bobs27State state = Bobs27State::start(settings, {});
    QList<Bobs27Figures> out(state.players.size());
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        const Bobs27Outcome step = throwBobs27Dart(settings, state, dart);
        Bobs27Figures& figures = out[step.thrower - 1];
        ++figures.darts;
        if (step.hit)
            ++figures.hits[step.round - 1];
        figures.score = step.score;
        figures.out = step.out;
        figures.reached = step.after.player(step.thrower).round;
        state = step.after;
    }
    return out;
}
