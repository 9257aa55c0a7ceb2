// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Undo and Redo: the journal changed, and the game worked out again from
// the states kept after each dart, or replayed where none are kept.

#include "Game.h"
#include "VariantRegistry.h"
#include "Visit.h"

#include <algorithm>

bool Game::canUndo() const
{
    // Nothing once the program is over, nor from inside a dart's message.
    if (ended_ || asking_ || journal_.isEmpty())
        return false;
    return !journal_.last().darts.isEmpty() || journal_.size() > 1;
}

bool Game::canRedo() const
{
    return !ended_ && !asking_ && !redoSteps_.isEmpty();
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
    return tr("New Game");
}

QString Game::redoText() const
{
    if (!canRedo())
        return QString();
    const RedoStep& step = redoSteps_.last();
    if (step.visit)
        return visitName(step.visit->total);
    return step.newGame ? tr("New Game") : step.dart.name();
}

void Game::undo()
{
    if (!canUndo())
        return;
    RedoStep step;
    if (journal_.last().darts.isEmpty()) {
        // Back into the game before: a won one loses its winning dart, an
        // abandoned one is simply taken up again.
        const GameRecord left = journal_.takeLast();
        GameRecord& game = journal_.last();
        // Its states, if it is still the game that left them.
        if (endedGame_ == journal_.size() - 1 && endedDarts_.isSharedWith(game.darts) &&
            endedStates_.size() == game.darts.size() + 1) {
            states_ = std::move(endedStates_);
            statesGame_ = endedGame_;
        }
        // Let go before the darts change, so that they are not copied.
        endedStates_ = QList<Match>();
        endedGame_ = -1;
        endedDarts_ = QList<DartRecord>();
        // It goes on to the settings it was played to.
        settings_ = game.settings;
        variantId_ = game.variant;
        values_ = game.values;
        // It goes on under the names on the board now; a place this game has
        // and the board had not keeps the name it was played under.
        const QStringList current = names();
        for (qsizetype p = 0; p < game.names.size() && p < current.size(); ++p)
            game.names[p] = current.at(p);
        if (game.end == GameRecord::End::Won) {
            takeBack(game.darts, step);
        } else {
            step.newGame = true;
            // Redo begins it again as it was set up, a New Match's options
            // and game included.
            undoneGames_.append(left);
        }
        game.end = GameRecord::End::InProgress;
    } else {
        takeBack(journal_.last().darts, step);
    }
    redoSteps_.append(step);
    workOut();
    showBoard(false);
    emit undone();
    emit journalChanged();
}

void Game::redo()
{
    if (!canRedo())
        return;
    const RedoStep step = redoSteps_.takeLast();
    if (step.newGame) {
        const auto games = std::count_if(redoSteps_.cbegin(), redoSteps_.cend(),
                                         [](const RedoStep& other) { return other.newGame; });
        if (undoneGames_.size() > games) {
            const GameRecord next = undoneGames_.takeLast();
            settings_ = next.settings;
            variantId_ = next.variant;
            values_ = next.values;
        }
        // The game in play is left as it was.
        if (startRecord())
            emit gameStarted();
    } else {
        const bool won = step.visit             ? recordVisit(*step.visit).matchWon
                         : variantId_.isEmpty() ? record(step.dart).matchWon
                                                : recordVariant(step.dart).matchWon;
        emit dartEntered(journal_.last().darts.last());
        // A winning dart starts the next game as if the players chose to
        // play again.
        if (won && startRecord())
            emit gameStarted();
    }
    workOut();
    showBoard(false);
    emit redone();
    emit journalChanged();
}

// Takes the latest dart off the game's darts, or a visit's darts all
// together, as the step Redo puts back.
void Game::takeBack(QList<DartRecord>& darts, RedoStep& step)
{
    if (!darts.last().visit) {
        step.dart = darts.takeLast().dart;
        dropLatestState(darts.size());
        return;
    }
    Visit visit;
    visit.total = darts.last().turnScore;
    visit.darts = 0;
    visit.atDouble = 0;
    // A visit's darts are its turn's, back to its first.
    bool first = false;
    while (!first && !darts.isEmpty() && darts.last().visit) {
        const DartRecord dart = darts.takeLast();
        dropLatestState(darts.size());
        ++visit.darts;
        if (dart.atDouble)
            ++visit.atDouble;
        first = dart.dartInTurn == 1;
    }
    step.visit = visit;
}

// A game begins with no darts: its one state is the match as it stands.
void Game::startStates()
{
    if (variant_)
        variantStates_ = {variant_};
    else
        states_ = {match_};
    statesGame_ = journal_.size() - 1;
}

// The states kept are those of the game in play up to its dart darts.
bool Game::statesFollow(qsizetype darts) const
{
    const qsizetype kept = variantId_.isEmpty() ? states_.size() : variantStates_.size();
    return !journal_.isEmpty() && statesGame_ == journal_.size() - 1 && kept == darts + 1;
}

// The game in play has lost its latest dart and has darts left.
void Game::dropLatestState(qsizetype darts)
{
    if (!statesFollow(darts + 1))
        return;
    if (variantId_.isEmpty())
        states_.removeLast();
    else
        variantStates_.removeLast();
}

// The game in play as its darts left it: the match kept after its latest
// dart, or where none is kept, the game worked out again.
void Game::workOut()
{
    if (!statesFollow(journal_.last().darts.size())) {
        rebuild();
        return;
    }
    if (!variantId_.isEmpty()) {
        variant_ = variantStates_.last();
        const QStringList& current = journal_.last().names;
        const VariantProgress progress = variant_->progress();
        for (qint16 p = 1; p <= progress.names.size(); ++p) {
            if (p <= current.size() && current.at(p - 1) != progress.names.at(p - 1))
                variant_ = variant_->renamed(p, current.at(p - 1));
        }
        workedOut(variant_->progress());
        return;
    }
    variant_.reset();
    match_ = states_.last();
    // A player renamed since the dart goes by the new name.
    const QStringList& current = journal_.last().names;
    for (qint16 p = 1; p <= match_.players.size(); ++p)
        match_.player(p).name = current.value(p - 1, match_.player(p).name);
    state_.DartCount = match_.DartCount();
    state_.TurnScore = match_.TurnScore;
    state_.CurrentPlayer = match_.CurrentPlayer;
    state_.PlayerScore = latestScoreBefore();
}

// Works the game in play out again from its darts, as the rules scored them,
// and keeps the match after each.
void Game::rebuild()
{
    // The names may have changed since the game began; its record has them.
    const QStringList current = journal_.last().names;
    if (!variantId_.isEmpty()) {
        variant_ = findVariant(variantId_)->start(values_, current);
        startStates();
        variantStates_.reserve(journal_.last().darts.size() + 1);
        for (const DartRecord& dart : journal_.last().darts) {
            variant_ = variant_->throwDart(dart.dart).after;
            variantStates_.append(variant_);
        }
        workedOut(variant_->progress());
        return;
    }
    variant_.reset();
    match_ = journal_.size() - 1 == originGame_ ? origin_ : Match::start(settings_, current);
    for (qint16 p = 1; p <= match_.players.size(); ++p)
        match_.player(p).name = current.value(p - 1, match_.player(p).name);
    startStates();
    states_.reserve(journal_.last().darts.size() + 1);
    for (const DartRecord& dart : journal_.last().darts) {
        match_ = throwRecord(settings_, match_, dart).after;
        states_.append(match_);
    }
    state_.DartCount = match_.DartCount();
    state_.TurnScore = match_.TurnScore;
    state_.CurrentPlayer = match_.CurrentPlayer;
    // The thrower's score as it was last read, at the latest dart of any game.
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
