// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryFigures.h"

#include "CricketVariant.h"
#include "Scoresheet.h"

#include <algorithm>

QList<MatchFigures> matchFigures(const GameRecord& game)
{
    if (!isX01(game))
        return {};
    const QList<SheetTurn> turns = sheetTurns(game);
    const int legs =
        static_cast<int>(std::count_if(game.darts.cbegin(), game.darts.cend(),
                                       [](const DartRecord& dart) { return dart.legWon; }));
    const int players = std::max<int>(game.settings.players, game.names.size());
    QList<MatchFigures> all;
    for (int place = 1; place <= players; ++place) {
        const PlayerStatistics stats = playerStatistics(turns, static_cast<qint16>(place));
        MatchFigures figures;
        figures.place = place;
        figures.darts = stats.darts;
        figures.points = stats.points;
        figures.first9Darts = stats.first9Darts;
        figures.first9Points = stats.first9Points;
        figures.legsWon = stats.legsWon;
        figures.legsLost = legs - stats.legsWon;
        figures.checkoutDarts = stats.dartsAtDouble;
        figures.checkouts = stats.legsWon;
        figures.highestCheckout = stats.highestCheckout;
        if (stats.bestLeg > 0)
            figures.bestLegDarts = stats.bestLeg;
        figures.tons = stats.turns100to139;
        figures.tons140 = stats.turns140to179;
        figures.max180 = stats.turns180;
        all << figures;
    }
    return all;
}

QList<CricketMatchFigures> cricketFigures(const GameRecord& game)
{
    if (game.variant != QLatin1String(cricketVariant().id))
        return {};
    const CricketSettings settings = cricketSettings(game.values);
    QList<Dart> darts;
    darts.reserve(game.darts.size());
    int legs = 0;
    for (const DartRecord& dart : game.darts) {
        darts << dart.dart;
        legs += dart.legWon ? 1 : 0;
    }
    const QList<CricketFigures> match = cricketMatchFigures(cricketLegFigures(settings, darts));
    QList<CricketMatchFigures> all;
    for (int place = 1; place <= settings.players; ++place) {
        CricketMatchFigures figures;
        figures.place = place;
        figures.figures = match.value(place - 1);
        figures.legsWon = static_cast<int>(
            std::count_if(game.darts.cbegin(), game.darts.cend(), [place](const DartRecord& dart) {
                return dart.legWon && dart.player == place;
            }));
        figures.legsLost = legs - figures.legsWon;
        all << figures;
    }
    return all;
}
