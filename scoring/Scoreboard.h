// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"

#include <QString>
#include <QtGlobal>

class VariantGame;

// The window's scoreboard labels and dart buttons as the game shows them.
// Players are numbered from 1. The board is only told what to show and is
// never asked: the numbers live in the game's Match.
class Scoreboard
{
public:
    virtual ~Scoreboard() = default;

    // How many players the match has, told before anything of theirs
    // whenever it may have changed. A board laid out for two may ignore it.
    virtual void setPlayerCount(qint16 count) { Q_UNUSED(count); }

    virtual void setScoreText(qint16 player, const QString& text) = 0;
    virtual void setScoreFramed(qint16 player, bool on) = 0;

    virtual void setPlayerText(qint16 player, const QString& name) = 0;
    virtual void setPlayerFramed(qint16 player, bool on) = 0;

    virtual void setTempScoreText(const QString& text) = 0;

    // index is the board segment, 1 to 20, or 25 for the bull.
    virtual void setDartCaption(DartButton kind, qint16 index, const QString& caption) = 0;

    // Legs (and, withSets, sets) won so far, in a match of more than one
    // leg. A board that shows no match score may ignore them.
    virtual void setMatchScore(qint16 player, qint16 legs, qint16 sets, bool withSets)
    {
        Q_UNUSED(player);
        Q_UNUSED(legs);
        Q_UNUSED(sets);
        Q_UNUSED(withSets);
    }
    // A match of one leg: no match score shows.
    virtual void hideMatchScore() {}

    // The game in play when it is another variant than X01, whose board
    // shows its own facts (Cricket's marks); nullptr for X01. The game
    // lives until the next call.
    virtual void showVariantGame(const VariantGame* game) { Q_UNUSED(game); }
};
