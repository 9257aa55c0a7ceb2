// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Game.h"

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "Scoreboard.h"

Game::Game(Scoreboard& board, Dialogs& dialogs, ApplicationInfo& info, QObject* parent)
    : QObject(parent), board_(board), dialogs_(dialogs), info_(info)
{
}

void Game::SetUpGame()
{
    // No check for a separator already at the end of the folder.
    info_.HelpFile = info_.Directory + QStringLiteral("/Tolvar.qhc");

    for (qint16 i = 1; i <= 20; ++i) {
        // The literal's space plus the sign position: "Single  5".
        board_.setDartCaption(DartButton::Single, i, QStringLiteral("Single ") + NumberToText(i));
        board_.setDartCaption(DartButton::Double, i, QStringLiteral("Double ") + NumberToText(i));
        board_.setDartCaption(DartButton::Triple, i, QStringLiteral("Triple ") + NumberToText(i));
    }
    board_.setDartCaption(DartButton::Single, 25, QStringLiteral("Bullseye!"));
    board_.setDartCaption(DartButton::Double, 25, QStringLiteral("Double Bullseye!"));

    setFrames(true);
    for (qint16 i = 1; i <= 2; ++i)
        board_.setScoreText(i, QStringLiteral("301"));
    board_.setTempScoreText(QStringLiteral("0"));

    state_.DartCount = 0;
    state_.TurnScore = 0;
    state_.CurrentPlayer = 1;
}

void Game::enterDart(DartButton kind, qint16 segment)
{
    if (ended_)
        return;
    // The bull has no treble; its double is 50.
    switch (kind) {
    case DartButton::Single:
        scoreDart(segment);
        break;
    case DartButton::Double:
        scoreDart(static_cast<qint16>(2 * segment));
        break;
    case DartButton::Triple:
        scoreDart(static_cast<qint16>(3 * segment));
        break;
    }
}

void Game::enterMiss()
{
    if (ended_)
        return;
    scoreDart(0);
}

void Game::scoreDart(qint16 value)
{
    state_.DartCount = static_cast<qint16>(state_.DartCount + 1);
    state_.TurnScore = static_cast<qint16>(state_.TurnScore + value);
    state_.PlayerScore = ToInteger16(TextToNumber(board_.scoreText(state_.CurrentPlayer)));
    board_.setTempScoreText(NumberToText(state_.TurnScore));

    // Three separate tests, each on what the one before left behind: after a
    // win and play again, the new game's zeros make the other two pass by.
    if (state_.PlayerScore - state_.TurnScore == 0) {
        Winner();
        if (ended_)
            return; // nothing more runs once the players have declined
    }
    if (state_.PlayerScore - state_.TurnScore < 0)
        Busted();
    if (state_.DartCount == 3)
        ChangePlayer();
}

void Game::Winner()
{
    // The player's number, never the name on the label.
    dialogs_.MessageBox(QStringLiteral("Player ") + NumberToText(state_.CurrentPlayer) +
                            QStringLiteral(" has won the game!"),
                        Style::OkOnly);
    state_.PlayAgainReply =
        dialogs_.MessageBox(QStringLiteral("Would you like to play again?"), Style::YesNoQuestion,
                            QStringLiteral("Would You Like To Play A Game?"));
    if (state_.PlayAgainReply == Reply::No) {
        ended_ = true;
        emit ended();
        return;
    }
    SetUpGame();
}

void Game::Busted()
{
    dialogs_.MessageBox(QStringLiteral("You must get to 0 exactly, You are BUSTED!"),
                        Style::OkOnly);
    // The rest of the turn is forfeit and it scores nothing.
    state_.DartCount = 3;
    state_.TurnScore = 0;
}

void Game::ChangePlayer()
{
    const qint16 player = state_.CurrentPlayer;
    const double remaining = TextToNumber(board_.scoreText(player)) - state_.TurnScore;
    board_.setScoreText(player, NumberToText(remaining));

    setFrames(player != 1);
    state_.CurrentPlayer = player == 1 ? 2 : 1;

    board_.setTempScoreText(QStringLiteral("0"));
    state_.DartCount = 0;
    state_.TurnScore = 0;
}

void Game::setFrames(bool playerOneOn)
{
    // Always name 1, score 1, name 2, score 2.
    board_.setPlayerFramed(1, playerOneOn);
    board_.setScoreFramed(1, playerOneOn);
    board_.setPlayerFramed(2, !playerOneOn);
    board_.setScoreFramed(2, !playerOneOn);
}

void Game::newGame()
{
    state_.QuitReply =
        dialogs_.MessageBox(QStringLiteral("Are you sure you want to quit the current game?"),
                            Style::YesNoQuestion, QStringLiteral("Quitting?"));
    if (state_.QuitReply != Reply::No)
        SetUpGame();
}

void Game::renamePlayer(qint16 index)
{
    state_.NewPlayerName =
        dialogs_.TextPrompt(QStringLiteral("Enter the new name of Player ") + NumberToText(index));
    // Taken as typed: blanks only is a name, the empty string keeps the old one.
    if (!state_.NewPlayerName.isEmpty())
        board_.setPlayerText(index, state_.NewPlayerName);
}

bool Game::confirmClose()
{
    state_.QuitReply =
        dialogs_.MessageBox(QStringLiteral("Are you sure you want to quit the current game?"),
                            Style::YesNoQuestion, QStringLiteral("Leaving?"));
    return state_.QuitReply != Reply::No;
}
