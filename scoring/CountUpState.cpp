// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CountUpState.h"

#include "PracticeGame.h"

QStringList CountUpState::names() const
{
    QStringList out;
    for (const CountUpPlayer& p : players)
        out << p.name;
    return out;
}

CountUpState CountUpState::start(const CountUpSettings& settings, const QStringList& names)
{
    CountUpState state;
    for (const QString& name : practiceNames(settings.players, names)) {
        CountUpPlayer player;
        player.name = name;
        state.players.append(player);
    }
    state.firstThrower = settings.firstThrower;
    state.CurrentPlayer = settings.firstThrower;
    return state;
}
