// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The game of any variant but X01, played through its VariantGame alone:
// the variant scores each dart and says what happened, and the game keeps
// the journal, shows the board and puts the messages in their order as it
// does for X01.

#include "Dialogs.h"
#include "Game.h"
#include "VariantRegistry.h"
#include "X01Variant.h"

const GameVariant& Game::variant() const
{
    if (const GameVariant* found = variant_ ? findVariant(variantId_) : nullptr)
        return *found;
    return x01Variant();
}

VariantValues Game::variantValues() const
{
    return variant_ ? values_ : x01Values(settings_);
}

bool Game::newMatch(const GameVariant& variant, const VariantValues& values,
                    const QStringList& names)
{
    if (&variant == &x01Variant())
        return newMatch(X01Rules::settingsFrom(values), names);
    if (!mayLeaveForNewMatch())
        return false;
    redoSteps_.clear();
    undoneGames_.clear();
    const QStringList playing = namesFor(names);
    variantId_ = QString::fromLatin1(variant.id);
    values_ = checkedValues(variant.options(), values);
    variant_ = variant.start(values_, playing);
    SetUpGame();
    return true;
}

// Scores the dart and writes it down, with what it did.
VariantStep Game::recordVariant(const Dart& dart)
{
    if (journal_.isEmpty() || journal_.last().end != GameRecord::End::InProgress)
        startRecord();

    const VariantProgress before = variant_->progress();
    VariantStep step = variant_->throwDart(dart);
    DartRecord entry;
    entry.dart = dart;
    entry.points = step.points;
    entry.player = step.thrower;
    entry.dartInTurn = step.dartInTurn;
    entry.scoreBefore = step.scoreBefore;
    entry.turnScore = step.turnScore;
    entry.bust = step.bust;
    entry.win = step.matchWon;
    entry.legWon = step.legWon;
    entry.set = before.set;
    entry.leg = before.leg;
    if (journal_.last().darts.isEmpty() && !statesFollow(0))
        startStates();
    const bool follow = statesFollow(journal_.last().darts.size());
    journal_.last().darts.append(entry);
    if (follow)
        variantStates_.append(step.after);
    else
        statesGame_ = -1;
    if (step.matchWon)
        journal_.last().end = GameRecord::End::Won;
    return step;
}

void Game::enterVariant(const Dart& dart)
{
    const VariantStep step = recordVariant(dart);
    state_.DartCount = step.dartInTurn;
    state_.TurnScore = step.turnScore;
    state_.PlayerScore = step.scoreBefore;
    emit dartEntered(journal_.last().darts.last());

    const VariantProgress after = step.after->progress();
    if (step.legWon) {
        // While the win is told the board shows the leg as the dart left
        // it, with the legs and sets it won.
        variant_ = step.legEnd ? step.legEnd : step.after;
        showVariantBoard(variant_);
        if (after.manyLegs) {
            for (qint16 p = 1; p <= after.names.size(); ++p)
                board_.setMatchScore(p, after.legs.at(p - 1), after.sets.at(p - 1), after.withSets);
        }
    }
    if (step.matchWon) {
        emit gameWon(step.legWinner);
        ask(after.manyLegs ? matchText(after, step.legWinner)
                           : tr("%1 has won the game!").arg(after.nameOf(step.legWinner)),
            Style::OkOnly);
        variant_ = step.after;
        playAgain();
    } else if (step.legWon) {
        emit legWon(step.legWinner);
        ask(legText(after, step.legWinner, step.setWon), Style::OkOnly);
        variant_ = step.after;
        showVariantBoard(variant_);
        workedOut(after);
        emit turnPassed(after.thrower);
    } else {
        variant_ = step.after;
        showVariantBoard(variant_);
        if (step.turnOver) {
            workedOut(after);
            emit turnPassed(after.thrower);
        }
    }
    emit journalChanged();
}

void Game::workedOut(const VariantProgress& progress)
{
    state_.DartCount = progress.dartsInTurn;
    state_.TurnScore = 0;
    state_.CurrentPlayer = progress.thrower;
    state_.PlayerScore = latestScoreBefore();
}

void Game::showVariantBoard(const std::shared_ptr<const VariantGame>& shown)
{
    // Kept for as long as the board may read it.
    shownVariant_ = shown;
    const VariantGame& game = *shown;
    const VariantProgress progress = game.progress();
    const auto players = static_cast<qint16>(progress.names.size());
    board_.setPlayerCount(players);
    for (qint16 p = 1; p <= players; ++p)
        showName(p, progress.names.at(p - 1));
    for (qint16 p = 1; p <= players; ++p) {
        board_.setPlayerFramed(p, p == progress.thrower && !progress.over);
        board_.setScoreFramed(p, p == progress.thrower && !progress.over);
        board_.setScoreText(p, game.scoreText(p));
    }
    board_.setTempScoreText(game.turnText());
    if (progress.manyLegs) {
        for (qint16 p = 1; p <= players; ++p)
            board_.setMatchScore(p, progress.legs.at(p - 1), progress.sets.at(p - 1),
                                 progress.withSets);
    } else {
        board_.hideMatchScore();
    }
    variantShown_ = true;
    board_.showVariantGame(&game);
}

QString Game::resumeQuestion(const GameVariant& variant, const GameRecord& game) const
{
    std::shared_ptr<const VariantGame> played = variant.start(game.values, game.names);
    for (const DartRecord& dart : game.darts)
        played = played->throwDart(dart.dart).after;
    const VariantProgress progress = played->progress();
    QStringList players;
    for (qint16 p = 1; p <= progress.names.size(); ++p) {
        const QString name = progress.nameOf(p);
        const QString standing = played->standingText(p);
        //: %1 is the player, %2 their standing in the game: "60 points".
        if (progress.withSets)
            players << tr("%1: %2, legs %3, sets %4")
                           .arg(name, standing)
                           .arg(progress.legs.at(p - 1))
                           .arg(progress.sets.at(p - 1));
        else if (progress.manyLegs)
            players << tr("%1: %2, legs %3").arg(name, standing).arg(progress.legs.at(p - 1));
        else
            players << tr("%1: %2").arg(name, standing);
    }
    //: %1 is the game ("Cricket"), %2 each player's standing.
    const QString standings = tr("%1: %2.").arg(variant.displayName(), players.join(u"; "));
    QString text = tr("Resume the unfinished match?") + u' ' + standings + u' ';
    const QString thrower = progress.nameOf(progress.thrower);
    text += progress.dartsInTurn == 0
                ? tr("%1 to throw.").arg(thrower)
                : tr("%1 to throw, %2 scored this turn.").arg(thrower, played->turnText());
    return text;
}
