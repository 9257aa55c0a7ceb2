// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchSettings.h"
#include "SettingOption.h"

// The number of players, as X01 offers it, from the fewest the game
// allows.
template <typename Settings> SettingOption<Settings> playersOption(qint16 fewest = 1)
{
    return {"MatchOptions",
            "players",
            QT_TRANSLATE_NOOP("MatchOptions", "Players"),
            QT_TRANSLATE_NOOP("MatchOptions", "&Players:"),
            VariantOption::Kind::Number,
            fewest,
            MatchSettings::MostPlayers,
            {},
            [](const Settings& s) { return s.players; },
            [](Settings& s, qint16 v) { s.players = v; }};
}

// Who throws first in a game's first leg, as X01 offers it: a player, or a
// bull-off or a draw, which the New Match prompt settles before the match
// begins (bullOffChoice(), randomChoice()). The game itself only ever sees
// a player: a choice still unsettled, as when a match starts from the saved
// options, is player 1.
inline constexpr qint16 bullOffChoice()
{
    return MatchSettings::MostPlayers + 1;
}
inline constexpr qint16 randomChoice()
{
    return MatchSettings::MostPlayers + 2;
}

template <typename Settings> SettingOption<Settings> firstThrowerOption()
{
    return {"MatchOptions",
            "firstThrower",
            QT_TRANSLATE_NOOP("MatchOptions", "First to throw"),
            QT_TRANSLATE_NOOP("MatchOptions", "First to &throw:"),
            VariantOption::Kind::Player,
            1,
            randomChoice(),
            {QT_TRANSLATE_NOOP("MatchOptions", "Bull-off"),
             QT_TRANSLATE_NOOP("MatchOptions", "Random")},
            [](const Settings& s) { return s.firstThrower; },
            [](Settings& s, qint16 v) { s.firstThrower = v > MatchSettings::MostPlayers ? 1 : v; }};
}
