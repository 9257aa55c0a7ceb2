// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "GameState.h"
#include "Scoreboard.h"
#include "SilentDialogs.h"

#include <QList>
#include <QObject>

struct ApplicationInfo;

// The rules of 301 and the commands around a game. The remaining scores
// live in the scoreboard's texts and are read back from there whenever
// they are needed. The game decides; the window only reports what the
// user did and acts on what the game announces.
//
// Every dart is written into a journal as the rules score it. Undo and Redo
// never score a dart themselves: they set the board up afresh and play the
// game's remaining darts through the same rules again, without dialogs.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(Scoreboard& board, Dialogs& dialogs, ApplicationInfo& info, QObject* parent = nullptr);

    // Starting position; the players' names are kept. A game with darts in
    // it is left in the journal as abandoned, and a fresh one begins.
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

    // Takes back the latest dart, or a confirmed New Game, and puts it back.
    // Neither shows a dialog, and neither acts while a dart's message is open.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // What Undo and Redo would act on: a dart's name ("Triple 20", "Miss"),
    // "New Game", or empty when there is nothing.
    QString undoText() const;
    QString redoText() const;

    // Every game of this run, oldest first; the last is the one in play.
    const DartJournal& journal() const { return journal_; }

    const GameState& state() const { return state_; }
    // The players declined another game: the program is over, and no
    // further dart is taken.
    bool hasEnded() const { return ended_; }

signals:
    // The players declined another game; the program ends at once, without
    // the closing question.
    void ended();
    // Once at the end of anything that changed the journal, the board or
    // what Undo and Redo offer.
    void journalChanged();

private:
    // A step Redo can put back: a dart as it was entered, or a New Game.
    struct Step
    {
        bool newGame = false;
        DartRecord dart;
    };
    class Change;
    class Replaying;

    bool isBusy() const;
    void enter(const DartRecord& dart);
    void playDart(const DartRecord& dart);
    void scoreDart(const DartRecord& dart);
    void Winner();
    void Busted();
    void ChangePlayer();
    void setFrames(bool playerOneOn);
    void replayCurrentGame();
    qint16 latestScoreBefore() const;

    Scoreboard* board_; // the window's, or a buffer while darts are played again
    SilentDialogs silentDialogs_;
    Dialogs* dialogs_; // the user's, or the silent ones while darts are played again
    ApplicationInfo& info_;
    GameState state_;
    bool ended_ = false;

    DartJournal journal_;
    QList<Step> redoSteps_; // the latest undone step last
    int changeDepth_ = 0;   // handlers running; only the outermost announces
    bool changed_ = false;
};
