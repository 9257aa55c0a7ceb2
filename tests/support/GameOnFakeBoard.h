// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "FakeScoreboard.h"
#include "Game.h"
#include "ScriptedProgram.h"

#include <QStringList>

// One dart written as S20, D25, T1 or M, entered into the game.
inline void throwDart(Game& game, const QString& dart)
{
    const std::optional<Dart> thrown = Dart::fromCode(dart);
    Q_ASSERT_X(thrown, "throwDart", qPrintable(dart));
    game.enter(*thrown);
}

// A game on a fake scoreboard with scripted dialogs, set up as the
// window's Load does.
struct GameOnFakeBoard : ScriptedProgram
{
    FakeScoreboard board;
    Game game{board, dialogs, info};

    GameOnFakeBoard() { game.SetUpGame(); }

    void throwDart(const QString& dart) { ::throwDart(game, dart); }

    // Darts separated by spaces; returns the turn display after each.
    QStringList throwDarts(const QString& darts)
    {
        QStringList shown;
        for (const QString& dart : darts.split(u' ', Qt::SkipEmptyParts)) {
            throwDart(dart);
            shown << board.tempScore;
        }
        return shown;
    }
};
