// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Bobs27State.h"

#include "PracticeGame.h"

QStringList Bobs27State::names() const
{
    QStringList out;
    for (const Bobs27Player& p : players)
        out << p.name;
    return out;
}

Bobs27State Bobs27State::start(const Bobs27Settings& settings, const QStringList& names)
{
    Bobs27State state;
    for (const QString& name : practiceNames(settings.players, names)) {
        Bobs27Player player;
        player.name = name;
        state.players.append(player);
    }
    state.firstThrower = settings.firstThrower;
    state.CurrentPlayer = settings.firstThrower;
    return state;
}
