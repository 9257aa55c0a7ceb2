// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketState.h"

#include "Match.h"

qint16 CricketPlayer::tableMarks() const
{
    qint16 sum = 0;
    for (qint16 m : marks)
        sum = static_cast<qint16>(sum + m);
    return sum;
}

bool isDead(const CricketState& state, int target)
{
    for (const CricketPlayer& player : state.players) {
        if (player.marks.at(target) < 3)
            return false;
    }
    return !state.players.isEmpty();
}

void startCricketLeg(const CricketSettings& settings, CricketState& state, qint16 firstThrower)
{
    const qsizetype targets = settings.targets().size();
    for (CricketPlayer& player : state.players) {
        player.marks = QList<qint16>(targets, 0);
        player.points = 0;
        player.turns = 0;
        player.closedAll = 0;
    }
    state.closings = 0;
    state.legThrower = firstThrower;
    state.CurrentPlayer = firstThrower;
    state.turnDarts.clear();
    state.turnMarks = 0;
    state.turnPoints = 0;
}

CricketState CricketState::start(const CricketSettings& settings, const QStringList& names)
{
    CricketState state;
    for (qint16 p = 0; p < settings.players; ++p) {
        CricketPlayer player;
        player.name = p < names.size() ? names.at(p) : newPlayerName();
        state.players.append(player);
    }
    const qint16 first = settings.firstThrower >= 1 && settings.firstThrower <= settings.players
                             ? settings.firstThrower
                             : qint16(1);
    state.setThrower = first;
    startCricketLeg(settings, state, first);
    return state;
}

QString cricketPlayerName(const CricketState& state, qint16 player)
{
    // The names alone decide, so X01's rule reads them off a match of names.
    Match names;
    for (const CricketPlayer& p : state.players) {
        MatchPlayer named;
        named.name = p.name;
        names.players.append(named);
    }
    return playerName(names, player);
}
