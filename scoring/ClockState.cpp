// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ClockState.h"

#include "PracticeGame.h"

QStringList ClockState::names() const
{
    QStringList out;
    for (const ClockPlayer& p : players)
        out << p.name;
    return out;
}

ClockState ClockState::start(const ClockSettings& settings, const QStringList& names)
{
    ClockState state;
    for (const QString& name : practiceNames(settings.players, names)) {
        ClockPlayer player;
        player.name = name;
        state.players.append(player);
    }
    state.firstThrower = settings.firstThrower;
    state.CurrentPlayer = settings.firstThrower;
    return state;
}
