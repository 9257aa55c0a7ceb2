// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "SheetGame.h"

#include "CricketRules.h"
#include "CricketState.h"
#include "CricketVariant.h"

SheetGame sheetGame(const GameRecord& game)
{
    SheetGame out;
    if (game.variant == QLatin1StringView(cricketVariant().id)) {
        out.x01 = false;
        out.cricket = true;
        out.cricketSettings = cricketSettings(game.values);
        out.players = out.cricketSettings.players;
        out.legsToWin = out.cricketSettings.legsToWin;
        out.setsToWin = out.cricketSettings.setsToWin;
        return out;
    }
    // X01, and a game of another variant, whose darts and names the sheet
    // shows, and its points as the variant counts them.
    out.x01 = isX01(game);
    out.players = isX01(game) ? game.settings.players
                              : static_cast<qint16>(qMax<qsizetype>(game.names.size(), 1));
    out.legsToWin = isX01(game) ? game.settings.legsToWin : 1;
    out.setsToWin = isX01(game) ? game.settings.setsToWin : 1;
    out.startScore = game.settings.startScore;
    return out;
}

QList<CricketTurnCount> cricketTurnCounts(const CricketSettings& settings,
                                          const QList<SheetTurn>& turns)
{
    QList<CricketTurnCount> counts;
    counts.reserve(turns.size());
    CricketState state = CricketState::start(settings, {});
    for (const SheetTurn& turn : turns) {
        CricketTurnCount count;
        for (const DartRecord& dart : turn.darts) {
            const CricketOutcome outcome = throwCricketDart(settings, state, dart.dart);
            count = {outcome.turnMarks, outcome.turnPoints};
            state = outcome.after;
        }
        counts.append(count);
    }
    return counts;
}

QList<QList<CricketFigures>> cricketFiguresOf(const GameRecord& game)
{
    QList<Dart> darts;
    darts.reserve(game.darts.size());
    for (const DartRecord& dart : game.darts)
        darts.append(dart.dart);
    return cricketLegFigures(cricketSettings(game.values), darts);
}
