// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KillerState.h"

#include "Match.h"

QStringList KillerState::names() const
{
    QStringList out;
    for (const KillerPlayer& p : players)
        out << p.name;
    return out;
}

bool KillerState::choosing() const
{
    for (const KillerPlayer& p : players) {
        if (p.number == 0)
            return true;
    }
    return false;
}

qint16 KillerState::owner(qint16 number) const
{
    for (qint16 p = 1; p <= players.size(); ++p) {
        if (number != 0 && player(p).number == number)
            return p;
    }
    return 0;
}

KillerState KillerState::start(const KillerSettings& settings, const QStringList& names)
{
    KillerState state;
    for (qint16 p = 0; p < settings.players; ++p) {
        KillerPlayer player;
        player.name = p < names.size() ? names.at(p) : newPlayerName();
        player.lives = settings.lives;
        state.players.append(player);
    }
    state.firstThrower = settings.firstThrower >= 1 && settings.firstThrower <= settings.players
                             ? settings.firstThrower
                             : qint16(1);
    state.CurrentPlayer = state.firstThrower;
    return state;
}
