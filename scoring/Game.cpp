// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Game.h"

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "Scoreboard.h"
#include "ScoreboardBuffer.h"

#include <utility>

// Marks a handler as running. Handlers call one another (a win sets up the
// next game, Undo sets up and plays darts), so only the outermost one tells
// the listeners, once, and only if something changed.
class Game::Change
{
public:
    explicit Change(Game& game) : game_(game) { ++game_.changeDepth_; }
    ~Change()
    {
        if (--game_.changeDepth_ == 0 && std::exchange(game_.changed_, false))
            emit game_.journalChanged();
    }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    Game& game_;
};

// While darts that were already answered for are played again, no dialog
// is shown (a win played again is answered Yes, as it was the first time),
// and the board is told only the outcome, once the darts are played.
class Game::Replaying
{
public:
    explicit Replaying(Game& game)
        : game_(game), dialogs_(game.dialogs_), board_(game.board_), buffer_(*game.board_)
    {
        game_.dialogs_ = &game_.silentDialogs_;
        game_.board_ = &buffer_;
    }
    ~Replaying()
    {
        game_.dialogs_ = dialogs_;
        game_.board_ = board_;
        buffer_.flush();
    }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;

private:
    Game& game_;
    Dialogs* dialogs_;
    Scoreboard* board_;
    ScoreboardBuffer buffer_;
};

Game::Game(Scoreboard& board, Dialogs& dialogs, ApplicationInfo& info, QObject* parent)
    : QObject(parent), board_(&board), dialogs_(&dialogs), info_(info)
{
}

void Game::SetUpGame()
{
    Change change(*this);
    changed_ = true;

    // A game that saw darts stays in the journal as it was left; an untouched
    // one simply goes on being the game in play.
    if (journal_.isEmpty() || journal_.last().end != GameRecord::End::InProgress) {
        journal_.append(GameRecord());
    } else if (!journal_.last().darts.isEmpty()) {
        journal_.last().end = GameRecord::End::Abandoned;
        journal_.append(GameRecord());
    }

    // No check for a separator already at the end of the folder.
    info_.HelpFile = info_.Directory + QStringLiteral("/Tolvar.qhc");

    for (qint16 i = 1; i <= 20; ++i) {
        // The literal's space plus the sign position: "Single  5".
        board_->setDartCaption(DartButton::Single, i, QStringLiteral("Single ") + NumberToText(i));
        board_->setDartCaption(DartButton::Double, i, QStringLiteral("Double ") + NumberToText(i));
        board_->setDartCaption(DartButton::Triple, i, QStringLiteral("Triple ") + NumberToText(i));
    }
    board_->setDartCaption(DartButton::Single, 25, QStringLiteral("Bullseye!"));
    board_->setDartCaption(DartButton::Double, 25, QStringLiteral("Double Bullseye!"));

    setFrames(true);
    for (qint16 i = 1; i <= 2; ++i)
        board_->setScoreText(i, QStringLiteral("301"));
    board_->setTempScoreText(QStringLiteral("0"));

    state_.DartCount = 0;
    state_.TurnScore = 0;
    state_.CurrentPlayer = 1;
}

// A dart's message box is modal, but a screen reader can still press a
// button behind it; a dart or a New Game arriving then would be scored in
// the middle of the dart before it, so it is not taken.
bool Game::isBusy() const
{
    return changeDepth_ > 0;
}

void Game::enterDart(DartButton kind, qint16 segment)
{
    DartRecord dart;
    dart.kind = kind;
    dart.segment = segment;
    enter(dart);
}

void Game::enterMiss()
{
    DartRecord dart;
    dart.miss = true;
    enter(dart);
}

void Game::enter(const DartRecord& dart)
{
    if (ended_ || isBusy())
        return;
    Change change(*this);
    // A new dart replaces whatever was undone.
    redoSteps_.clear();
    playDart(dart);
}

void Game::playDart(const DartRecord& entered)
{
    DartRecord dart = entered;
    // The bull has no treble; its double is 50.
    if (dart.miss) {
        dart.value = 0;
    } else {
        switch (dart.kind) {
        case DartButton::Single:
            dart.value = dart.segment;
            break;
        case DartButton::Double:
            dart.value = static_cast<qint16>(2 * dart.segment);
            break;
        case DartButton::Triple:
            dart.value = static_cast<qint16>(3 * dart.segment);
            break;
        }
    }
    scoreDart(dart);
}

void Game::scoreDart(const DartRecord& entered)
{
    changed_ = true;
    // A dart before any set-up still belongs to a game.
    if (journal_.isEmpty() || journal_.last().end != GameRecord::End::InProgress)
        journal_.append(GameRecord());

    state_.DartCount = static_cast<qint16>(state_.DartCount + 1);
    state_.TurnScore = static_cast<qint16>(state_.TurnScore + entered.value);
    state_.PlayerScore = ToInteger16(TextToNumber(board_->scoreText(state_.CurrentPlayer)));
    board_->setTempScoreText(NumberToText(state_.TurnScore));

    // Written down before the tests below, which mark a win or a bust on it.
    DartRecord dart = entered;
    dart.player = state_.CurrentPlayer;
    dart.dartInTurn = state_.DartCount;
    dart.scoreBefore = state_.PlayerScore;
    dart.turnScore = state_.TurnScore;
    dart.bust = false;
    dart.win = false;
    journal_.last().darts.append(dart);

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
    journal_.last().darts.last().win = true;
    journal_.last().end = GameRecord::End::Won;

    // The player's number, never the name on the label.
    dialogs_->MessageBox(QStringLiteral("Player ") + NumberToText(state_.CurrentPlayer) +
                             QStringLiteral(" has won the game!"),
                         Style::OkOnly);
    state_.PlayAgainReply =
        dialogs_->MessageBox(QStringLiteral("Would you like to play again?"), Style::YesNoQuestion,
                             QStringLiteral("Would You Like To Play A Game?"));
    if (state_.PlayAgainReply == Reply::No) {
        ended_ = true;
        redoSteps_.clear();
        emit ended();
        return;
    }
    SetUpGame();
}

void Game::Busted()
{
    journal_.last().darts.last().bust = true;

    dialogs_->MessageBox(QStringLiteral("You must get to 0 exactly, You are BUSTED!"),
                         Style::OkOnly);
    // The rest of the turn is forfeit and it scores nothing.
    state_.DartCount = 3;
    state_.TurnScore = 0;
}

void Game::ChangePlayer()
{
    const qint16 player = state_.CurrentPlayer;
    const double remaining = TextToNumber(board_->scoreText(player)) - state_.TurnScore;
    board_->setScoreText(player, NumberToText(remaining));

    setFrames(player != 1);
    state_.CurrentPlayer = player == 1 ? 2 : 1;

    board_->setTempScoreText(QStringLiteral("0"));
    state_.DartCount = 0;
    state_.TurnScore = 0;
}

void Game::setFrames(bool playerOneOn)
{
    // Always name 1, score 1, name 2, score 2.
    board_->setPlayerFramed(1, playerOneOn);
    board_->setScoreFramed(1, playerOneOn);
    board_->setPlayerFramed(2, !playerOneOn);
    board_->setScoreFramed(2, !playerOneOn);
}

void Game::newGame()
{
    if (isBusy())
        return;
    Change change(*this);
    state_.QuitReply =
        dialogs_->MessageBox(QStringLiteral("Are you sure you want to quit the current game?"),
                             Style::YesNoQuestion, QStringLiteral("Quitting?"));
    if (state_.QuitReply == Reply::No)
        return;
    // Leaving a game with darts in it is a step of its own, which replaces
    // whatever was undone; starting over an untouched game changes nothing.
    if (!journal_.isEmpty() && !journal_.last().darts.isEmpty())
        redoSteps_.clear();
    SetUpGame();
}

void Game::renamePlayer(qint16 index)
{
    Change change(*this);
    state_.NewPlayerName =
        dialogs_->TextPrompt(QStringLiteral("Enter the new name of Player ") + NumberToText(index));
    // Taken as typed: blanks only is a name, the empty string keeps the old one.
    if (!state_.NewPlayerName.isEmpty()) {
        board_->setPlayerText(index, state_.NewPlayerName);
        changed_ = true;
    }
}

bool Game::confirmClose()
{
    state_.QuitReply =
        dialogs_->MessageBox(QStringLiteral("Are you sure you want to quit the current game?"),
                             Style::YesNoQuestion, QStringLiteral("Leaving?"));
    return state_.QuitReply != Reply::No;
}

bool Game::canUndo() const
{
    // Nothing once the program is over, nor from inside a dart's message.
    if (ended_ || changeDepth_ > 0 || journal_.isEmpty())
        return false;
    return !journal_.last().darts.isEmpty() || journal_.size() > 1;
}

bool Game::canRedo() const
{
    return !ended_ && changeDepth_ == 0 && !redoSteps_.isEmpty();
}

QString Game::undoText() const
{
    if (!canUndo())
        return QString();
    if (!journal_.last().darts.isEmpty())
        return dartName(journal_.last().darts.last());
    // An untouched game that follows a win or a New Game.
    const GameRecord& before = journal_.at(journal_.size() - 2);
    if (before.end == GameRecord::End::Won)
        return dartName(before.darts.last());
    return QStringLiteral("New Game");
}

QString Game::redoText() const
{
    if (!canRedo())
        return QString();
    const Step& step = redoSteps_.last();
    return step.newGame ? QStringLiteral("New Game") : dartName(step.dart);
}

void Game::undo()
{
    if (!canUndo())
        return;
    Change change(*this);
    changed_ = true;

    Step step;
    if (journal_.last().darts.isEmpty()) {
        // Back into the game before: a won one loses its winning dart, an
        // abandoned one is simply taken up again.
        journal_.removeLast();
        GameRecord& game = journal_.last();
        if (game.end == GameRecord::End::Won)
            step.dart = game.darts.takeLast();
        else
            step.newGame = true;
        game.end = GameRecord::End::InProgress;
    } else {
        step.dart = journal_.last().darts.takeLast();
    }
    redoSteps_.append(step);
    replayCurrentGame();
}

void Game::redo()
{
    if (!canRedo())
        return;
    Change change(*this);
    changed_ = true;

    const Step step = redoSteps_.takeLast();
    Replaying replaying(*this);
    // A winning dart sets up the next game as if the players chose to play
    // again; a New Game leaves the game in play as it was.
    if (step.newGame)
        SetUpGame();
    else
        playDart(step.dart);
}

void Game::replayCurrentGame()
{
    const QList<DartRecord> darts = std::exchange(journal_.last().darts, {});
    Replaying replaying(*this);
    SetUpGame();
    for (const DartRecord& dart : darts)
        playDart(dart);
    // With no dart of this game left, the thrower's score was last read at
    // the latest dart of an earlier game.
    if (darts.isEmpty())
        state_.PlayerScore = latestScoreBefore();
}

qint16 Game::latestScoreBefore() const
{
    for (auto game = journal_.crbegin(); game != journal_.crend(); ++game) {
        if (!game->darts.isEmpty())
            return game->darts.last().scoreBefore;
    }
    return 0;
}
