// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Game.h"
#include "NumberText.h"

#include <QString>

// Puts a player's remaining score where the next turn finds it, written as
// its display would show it: plain ("40") as at the start of a game, or in
// sign-position form (" 10") after a turn.
inline void startFrom(Game& game, int player, const QString& shown)
{
    Match match = game.match();
    match.player(qint16(player)).remaining = qint16(TextToNumber(shown));
    match.player(qint16(player)).turns = shown.startsWith(u' ') ? 1 : 0;
    game.restore(match);
}
