// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketBoard.h"

#include "CricketRules.h"

#include <algorithm>

CricketBoard cricketBoard(const CricketSettings& settings, const CricketState& state)
{
    CricketBoard board;
    const QList<qint16> targets = settings.targets();
    for (int t = 0; t < targets.size(); ++t) {
        CricketBoard::Row row;
        row.target = targets.at(t);
        for (const CricketPlayer& player : state.players)
            row.marks.append(player.marks.at(t));
        row.dead = isDead(state, t);
        board.rows.append(row);
    }
    for (qint16 p = 1; p <= state.players.size(); ++p) {
        const CricketPlayer& player = state.player(p);
        board.players.append({cricketPlayerName(state, p), player.points, player.legs, player.sets,
                              !state.over && p == state.CurrentPlayer, player.hasClosedAll()});
    }
    // Once the leg is decided its winning turn is counted already: the
    // round shown is the one it ended in.
    bool limitReached = settings.roundLimit > 0;
    for (const CricketPlayer& player : state.players)
        limitReached = limitReached && player.turns >= settings.roundLimit;
    const bool decided = state.over || limitReached || cricketLeader(settings, state) != 0;
    board.round =
        decided ? std::max<qint16>(1, state.player(state.CurrentPlayer).turns) : state.round();
    board.dartsInTurn = static_cast<qint16>(state.turnDarts.size());
    board.turnMarks = state.turnMarks;
    board.turnPoints = state.turnPoints;
    board.over = state.over;
    return board;
}
