// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameState.h"
#include "Scoreboard.h"

#include <QObject>

struct ApplicationInfo;
class Dialogs;

// The rules of 301 and the commands around a game. The remaining scores
// live in the scoreboard's texts and are read back from there whenever
// they are needed. The game decides; the window only reports what the
// user did and acts on what the game announces.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(Scoreboard& board, Dialogs& dialogs, ApplicationInfo& info, QObject* parent = nullptr);

    // Starting position; the players' names are kept.
    void SetUpGame();

    // One dart on a numbered button; segment is 1 to 20, or 25 for the bull.
    void enterDart(DartButton kind, qint16 segment);
    void enterMiss();

    // Starts over once the players confirm.
    void newGame();
    // Asks for a new name for player 1 or 2.
    void renamePlayer(qint16 player);
    // Any attempt to close the window: true when the players confirm leaving.
    bool confirmClose();

    const GameState& state() const { return state_; }
    // The players declined another game: the program is over, and no
    // further dart is taken.
    bool hasEnded() const { return ended_; }

signals:
    // The players declined another game; the program ends at once, without
    // the closing question.
    void ended();

private:
    void scoreDart(qint16 value);
    void Winner();
    void Busted();
    void ChangePlayer();
    void setFrames(bool playerOneOn);

    Scoreboard& board_;
    Dialogs& dialogs_;
    ApplicationInfo& info_;
    GameState state_;
    bool ended_ = false;
};
