// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HalveItState.h"

#include "Match.h"

QStringList HalveItState::names() const
{
    QStringList out;
    for (const HalveItPlayer& p : players)
        out << p.name;
    return out;
}

const HalveItTarget& HalveItState::target() const
{
    const QList<HalveItTarget>& targets = halveItTargets();
    return targets.at(qMin<qsizetype>(round() - 1, targets.size() - 1));
}

HalveItState HalveItState::start(const HalveItSettings& settings, const QStringList& names)
{
    HalveItState state;
    for (qint16 p = 0; p < settings.players; ++p)
        state.players.append({p < names.size() ? names.at(p) : newPlayerName()});
    state.firstThrower = settings.firstThrower >= 1 && settings.firstThrower <= settings.players
                             ? settings.firstThrower
                             : qint16(1);
    state.CurrentPlayer = state.firstThrower;
    return state;
}
