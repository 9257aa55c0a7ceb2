// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketBoard.h"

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
    board.round = state.round();
    board.dartsInTurn = static_cast<qint16>(state.turnDarts.size());
    board.turnMarks = state.turnMarks;
    board.turnPoints = state.turnPoints;
    board.over = state.over;
    return board;
}
