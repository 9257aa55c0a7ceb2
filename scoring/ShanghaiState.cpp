// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ShanghaiState.h"

#include "PracticeGame.h"

QStringList ShanghaiState::names() const
{
    QStringList out;
    for (const ShanghaiPlayer& p : players)
        out << p.name;
    return out;
}

ShanghaiState ShanghaiState::start(const ShanghaiSettings& settings, const QStringList& names)
{
    ShanghaiState state;
    for (const QString& name : practiceNames(settings.players, names)) {
        ShanghaiPlayer player;
        player.name = name;
        state.players.append(player);
    }
    state.firstThrower = settings.firstThrower;
    state.CurrentPlayer = settings.firstThrower;
    return state;
}
