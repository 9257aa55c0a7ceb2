// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameState.h"

struct ApplicationInfo;
class Dialogs;
class ProgramControl;
class Scoreboard;

// The rules of 301 and the commands around a game, driven by the main
// window's events. The remaining scores live in the scoreboard's texts and
// are read back from there whenever they are needed.
class Game
{
public:
    Game(Scoreboard& board, Dialogs& dialogs, ProgramControl& program, ApplicationInfo& info);

    // Starting position; the players' names are kept.
    void SetUpGame();

    // One dart each; index is the board segment (1 to 20, or 25 for the bull).
    void cmdSingleClick(qint16 index);
    void cmdDoubleClick(qint16 index);
    void cmdTripleClick(qint16 index);
    void cmdMissClick();

    void Winner();
    void Busted();
    void ChangePlayer();

    // File -> New Game, confirmed first.
    void mnuFileNewGameClick();
    // Rename from a name label or the Player menu.
    void RenamePlayer(qint16 index);
    // Any attempt to close the window; sets cancel to keep it open.
    void formUnload(qint16& cancel);

    const GameState& state() const { return state_; }
    bool hasEnded() const { return ended_; }

private:
    void enterDart(qint16 value);
    void setFrames(bool playerOneOn);

    Scoreboard& board_;
    Dialogs& dialogs_;
    ProgramControl& program_;
    ApplicationInfo& info_;
    GameState state_;
    bool ended_ = false; // the players declined another game
};
