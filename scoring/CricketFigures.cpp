// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketFigures.h"

#include "CricketRules.h"

void CricketFigures::add(const CricketFigures& leg)
{
    darts += leg.darts;
    marks += leg.marks;
    points += leg.points;
    for (size_t band = 0; band < markTurns.size(); ++band)
        markTurns[band] += leg.markTurns[band];
    if (leg.dartsToClose && (!dartsToClose || *leg.dartsToClose < *dartsToClose))
        dartsToClose = leg.dartsToClose;
}

QList<QList<CricketFigures>> cricketLegFigures(const CricketSettings& settings,
                                               const QList<Dart>& darts)
{
    QList<QList<CricketFigures>> legs;
    CricketState state = CricketState::start(settings, {});
    const QList<CricketFigures> fresh(state.players.size());
    bool legOpen = false;
    for (const Dart& dart : darts) {
        if (state.over)
            break;
        if (!legOpen) {
            legs.append(fresh);
            legOpen = true;
        }
        const CricketOutcome out = throwCricketDart(settings, state, dart);
        QList<CricketFigures>& leg = legs.last();
        CricketFigures& thrower = leg[out.thrower - 1];
        ++thrower.darts;
        thrower.marks += out.countedMarks();
        for (int p = 0; p < leg.size(); ++p)
            leg[p].points += out.pointsTo.at(p);
        if (out.closedAll)
            thrower.dartsToClose = thrower.darts;
        if (out.turnOver) {
            // The turn's marks, before a leg's end clears them.
            const int turnMarks = state.turnMarks + out.countedMarks();
            if (turnMarks >= 5)
                ++thrower.markTurns[turnMarks - 5];
        }
        legOpen = !out.legWon;
        state = out.after;
    }
    return legs;
}

QList<CricketFigures> cricketMatchFigures(const QList<QList<CricketFigures>>& legs)
{
    QList<CricketFigures> match;
    for (const QList<CricketFigures>& leg : legs) {
        if (match.isEmpty())
            match = QList<CricketFigures>(leg.size());
        for (int p = 0; p < leg.size(); ++p)
            match[p].add(leg.at(p));
    }
    return match;
}
