// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// A run left unfinished, asked about and put back.

#include "Dialogs.h"
#include "Game.h"
#include "VariantRegistry.h"
#include "Visit.h"

namespace {

// The run as it goes on: a last game that is over is followed by a new one
// to its settings and names, as New Game or playing again begins it.
DartJournal runInPlay(const DartJournal& run, const MatchSettings& settings,
                      const QStringList& names)
{
    DartJournal journal = run;
    if (journal.isEmpty() || journal.last().end != GameRecord::End::InProgress) {
        GameRecord next;
        next.settings = journal.isEmpty() ? settings : journal.last().settings;
        next.names = journal.isEmpty() ? names : journal.last().names;
        if (!journal.isEmpty()) {
            next.variant = journal.last().variant;
            next.values = journal.last().values;
        }
        journal << next;
    }
    return journal;
}

} // namespace

void Game::resume(const DartJournal& run, const QList<RedoStep>& redo)
{
    journal_ = runInPlay(run, settings_, names());
    settings_ = journal_.last().settings;
    variantId_ = journal_.last().variant;
    values_ = journal_.last().values;
    // Each place keeps its name, and a missing one is "Player" as at a start.
    origin_ = Match::start(settings_, journal_.last().names);
    if (variantId_.isEmpty()) {
        variant_.reset();
        journal_.last().names = names(origin_);
    } else {
        variant_ = findVariant(variantId_)->start(values_, journal_.last().names);
        journal_.last().names = variant_->progress().names;
    }
    originGame_ = journal_.size() - 1;
    redoSteps_ = redo;
    undoneGames_.clear();
    ended_ = false;
    match_ = origin_;
    rebuild();
    showBoard();
    emit journalChanged();
}

Game::ResumeAnswer Game::offerResume(const DartJournal& run, const QList<RedoStep>& redo)
{
    // The game in play as the run left it.
    const GameRecord game = runInPlay(run, settings_, names()).last();
    if (!isX01(game)) {
        // A game this build does not know is left for one that does.
        const GameVariant* variant = findVariant(game.variant);
        if (!variant)
            return ResumeAnswer::Unanswered;
        return answerResume(resumeQuestion(*variant, game), run, redo);
    }
    const MatchSettings settings = game.settings;
    Match match = Match::start(settings, game.names);
    for (const DartRecord& dart : game.darts)
        match = throwRecord(settings, match, dart).after;
    QStringList players;
    for (qint16 p = 1; p <= match.players.size(); ++p) {
        const MatchPlayer& player = match.player(p);
        if (settings.setsToWin > 1)
            players << tr("%1: %2 left, legs %3, sets %4")
                           .arg(playerName(match, p))
                           .arg(player.remaining)
                           .arg(player.legs)
                           .arg(player.sets);
        else if (settings.legsToWin > 1)
            players << tr("%1: %2 left, legs %3")
                           .arg(playerName(match, p))
                           .arg(player.remaining)
                           .arg(player.legs);
        else
            players << tr("%1: %2 left").arg(playerName(match, p)).arg(player.remaining);
    }
    QString text = tr("Resume the unfinished match?") + u' ' + players.join(QStringLiteral("; ")) +
                   u'.' + u' ';
    const QString thrower = playerName(match, match.CurrentPlayer);
    text += match.DartCount() == 0
                ? tr("%1 to throw.").arg(thrower)
                : tr("%1 to throw, %2 scored this turn.").arg(thrower).arg(match.TurnScore);
    return answerResume(text, run, redo);
}

Game::ResumeAnswer Game::answerResume(const QString& text, const DartJournal& run,
                                      const QList<RedoStep>& redo)
{
    // The box closed by the program as it ends is neither Yes nor No: the
    // match is asked about again at the next start.
    const qint16 reply = ask(text, Style::YesNoQuestion);
    if (reply == Reply::No)
        return ResumeAnswer::Declined;
    if (reply != Reply::Yes)
        return ResumeAnswer::Unanswered;
    resume(run, redo);
    return ResumeAnswer::Resumed;
}
