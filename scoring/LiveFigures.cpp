// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "LiveFigures.h"

#include "Scoresheet.h"

QList<LiveFigures> liveFigures(const GameRecord& game, qint16 players, qint16 set, qint16 leg)
{
    const QList<SheetTurn> turns = sheetTurns(game);
    const QList<SheetTurn> ofLeg = legTurns(turns, set, leg);
    QList<LiveFigures> figures;
    for (qint16 player = 1; player <= players; ++player) {
        LiveFigures f;
        const PlayerStatistics inLeg = playerStatistics(ofLeg, player);
        f.legAverage = inLeg.average();
        f.legDarts = inLeg.darts;
        f.matchAverage = playerStatistics(turns, player).average();
        for (auto turn = turns.crbegin(); turn != turns.crend(); ++turn) {
            if (turn->player != player)
                continue;
            // A turn begun hides the one before it.
            if (turn->finished) {
                f.lastTurn = turn->score;
                f.lastTurnBust = turn->bust;
            }
            break;
        }
        figures << f;
    }
    return figures;
}
