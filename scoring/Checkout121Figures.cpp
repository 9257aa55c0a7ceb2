// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout121Figures.h"

#include "Checkout121Rules.h"

QList<Checkout121Figures> checkout121Figures(const Checkout121Settings& settings,
                                             const QList<Dart>& darts)
{
    Checkout121State state = Checkout121State::start(settings, {});
    QList<Checkout121Figures> out(state.players.size());
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        const Checkout121Outcome o = throwCheckout121Dart(settings, state, dart);
        Checkout121Figures& f = out[o.thrower - 1];
        ++f.darts;
        if (o.finished) {
            ++f.finished;
            f.highest = qMax<int>(f.highest, o.target);
            f.dartsInFinishes += o.dartsUsed;
        }
        if (o.finished || o.missed)
            ++f.played;
        state = o.after;
    }
    return out;
}
