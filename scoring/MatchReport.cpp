// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchReport.h"

#include "Match.h"

MatchReport matchReport(const GameRecord& game)
{
    MatchReport summary;
    summary.settings = game.settings;
    summary.winner = gameWinner(game);
    const QList<SheetTurn> turns = sheetTurns(game);
    // Names as the messages have them: a blank one is "Player N".
    Match named = Match::start(game.settings, game.names);
    for (qint16 p = 1; p <= game.settings.players; ++p) {
        MatchReportPlayer player;
        player.name = playerName(named, p);
        player.figures = playerStatistics(turns, p);
        player.legs = player.figures.legsWon;
        for (const SheetTurn& turn : turns) {
            if (turn.player != p || !turn.legWon)
                continue;
            if (isNineDartLeg(game.settings, dartsInLeg(turns, p, turn.set, turn.leg)))
                ++player.nineDartLegs;
        }
        summary.players.append(player);
    }
    // A set goes to the first of its players to win legsToWin of its legs.
    if (game.settings.setsToWin > 1) {
        QList<int> legsInSet(game.settings.players + 1, 0);
        qint16 set = 0;
        for (const SheetTurn& turn : turns) {
            if (turn.set != set) {
                set = turn.set;
                legsInSet.fill(0);
            }
            if (!turn.legWon || turn.player < 1 || turn.player > game.settings.players)
                continue;
            if (++legsInSet[turn.player] == game.settings.legsToWin)
                ++summary.players[turn.player - 1].sets;
        }
    }
    return summary;
}

bool isNineDartLeg(const MatchSettings& settings, int darts)
{
    return settings.startScore == 501 && darts == 9;
}

int dartsInLeg(const QList<SheetTurn>& turns, qint16 player, qint16 set, qint16 leg)
{
    int darts = 0;
    for (const SheetTurn& turn : turns) {
        if (turn.player == player && turn.set == set && turn.leg == leg)
            darts += static_cast<int>(turn.darts.size());
    }
    return darts;
}

bool showsMatchSummary(const MatchSettings& settings)
{
    return !isDefaultGame(settings);
}
