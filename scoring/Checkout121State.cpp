// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout121State.h"

#include "Match.h"

QStringList Checkout121State::names() const
{
    QStringList out;
    for (const Checkout121Player& p : players)
        out << p.name;
    return out;
}

Checkout121State Checkout121State::start(const Checkout121Settings& settings,
                                         const QStringList& names)
{
    Checkout121State state;
    for (qint16 p = 0; p < settings.players; ++p) {
        Checkout121Player player;
        player.name = p < names.size() ? names.at(p) : newPlayerName();
        state.players.append(player);
    }
    state.firstThrower = settings.firstThrower >= 1 && settings.firstThrower <= settings.players
                             ? settings.firstThrower
                             : qint16(1);
    state.CurrentPlayer = state.firstThrower;
    return state;
}
