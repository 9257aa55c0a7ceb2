// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Match.h"
#include "VariantProgress.h"

// The players of another variant's game as a match of their names, legs
// and sets and who throws, so that the words X01 has for them (playerName,
// firstThrowerCall) name them alike in every game.
inline Match variantPlayers(const VariantProgress& progress)
{
    Match match;
    for (qsizetype p = 0; p < progress.names.size(); ++p) {
        MatchPlayer player;
        player.name = progress.names.at(p);
        player.legs = progress.legs.value(p);
        player.sets = progress.sets.value(p);
        match.players.append(player);
    }
    match.CurrentPlayer = progress.thrower;
    match.set = progress.set;
    match.leg = progress.leg;
    match.over = progress.over;
    return match;
}
