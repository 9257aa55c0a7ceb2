// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Game.h"

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "VariantRegistry.h"
#include "Visit.h"
#include "X01Variant.h"

#include <algorithm>

#include <utility>

Game::Game(Scoreboard& board, Dialogs& dialogs, ApplicationInfo& info, QObject* parent)
    : QObject(parent), board_(board), dialogs_(dialogs), info_(info),
      match_(Match::start(settings_, {})), origin_(match_)
{
    // A new board shows the names a new match has.
    shownNames_ = names();
    state_.CurrentPlayer = match_.CurrentPlayer;
}

qint16 Game::ask(const QString& text, qint16 style, const QString& caption)
{
    const bool before = std::exchange(asking_, true);
    const qint16 reply = dialogs_.MessageBox(text, style, caption);
    asking_ = before;
    return reply;
}

QStringList Game::names() const
{
    return variant_ ? variant_->progress().names : names(match_);
}

qint16 Game::playerCount() const
{
    return static_cast<qint16>(variant_ ? variant_->progress().names.size()
                                        : match_.players.size());
}

QStringList Game::names(const Match& match)
{
    QStringList out;
    for (const MatchPlayer& player : match.players)
        out << player.name;
    return out;
}

void Game::SetUpGame()
{
    setUp();
    emit journalChanged();
}

// A game that saw darts stays in the journal as it was left; an untouched
// one simply goes on being the game in play.
bool Game::startRecord()
{
    const qsizetype games = journal_.size();
    // A game with darts is left behind here; it keeps its states for an
    // Undo of its last dart from the game after it.
    if (!journal_.isEmpty() && !journal_.last().darts.isEmpty()) {
        endedStates_ = QList<Match>();
        endedGame_ = -1;
        endedDarts_ = QList<DartRecord>();
        if (isX01(journal_.last()) && statesFollow(journal_.last().darts.size())) {
            endedStates_ = std::move(states_);
            endedGame_ = journal_.size() - 1;
            endedDarts_ = journal_.last().darts;
            states_.clear();
            statesGame_ = -1;
        }
    }
    if (journal_.isEmpty() || journal_.last().end != GameRecord::End::InProgress) {
        journal_.append(GameRecord());
    } else if (!journal_.last().darts.isEmpty()) {
        journal_.last().end = GameRecord::End::Abandoned;
        journal_.append(GameRecord());
    }
    journal_.last().names = names();
    journal_.last().settings = settings_;
    journal_.last().variant = variantId_;
    journal_.last().values = values_;
    return journal_.size() > games;
}

void Game::setUp()
{
    const bool begun = startRecord();

    // No check for a separator already at the end of the folder.
    info_.HelpFile = info_.Directory + QStringLiteral("/Tolvar.qhc");

    const QStringList playing = names();
    match_ = origin_ = Match::start(settings_, playing);
    originGame_ = journal_.size() - 1;
    if (variant_)
        variant_ = findVariant(variantId_)->start(values_, playing);
    startStates();
    showBoard();

    state_.DartCount = 0;
    state_.TurnScore = 0;
    state_.CurrentPlayer = variant_ ? variant_->progress().thrower : match_.CurrentPlayer;
    if (begun)
        emit gameStarted();
}

void Game::restore(const Match& match)
{
    // A match of X01 as it stood.
    variant_.reset();
    variantId_.clear();
    values_.clear();
    startRecord();
    match_ = origin_ = match;
    originGame_ = journal_.size() - 1;
    startStates();
    showBoard();
    state_.DartCount = match_.DartCount();
    state_.TurnScore = match_.TurnScore;
    state_.CurrentPlayer = match_.CurrentPlayer;
    emit journalChanged();
}

void Game::enterDart(DartButton kind, qint16 segment)
{
    if (const std::optional<Dart> dart = Dart::hit(kind, segment))
        enter(*dart);
}

void Game::enterMiss()
{
    enter(Dart::missed());
}

void Game::enter(const Dart& dart)
{
    // A dart's message box is modal, but a screen reader can still press a
    // button behind it; a dart arriving then would be scored in the middle
    // of the dart before it, so it is not taken.
    if (ended_ || asking_)
        return;
    // A new dart replaces whatever was undone.
    redoSteps_.clear();
    undoneGames_.clear();
    if (variant_) {
        enterVariant(dart);
        return;
    }

    settle(record(dart));
}

QString Game::visitRefusal(const Visit& visit) const
{
    if (variant_)
        return tr("A visit's total is entered in a game of X01 only.");
    return ::visitRefusal(settings_, match_, visit);
}

bool Game::canEnterVisit() const
{
    return !ended_ && !asking_ && !variant_ && !match_.over && match_.DartCount() == 0;
}

QString Game::enterVisit(const Visit& visit)
{
    if (ended_ || asking_)
        return tr("A visit cannot be entered now.");
    const QString refused = visitRefusal(visit);
    if (!refused.isEmpty())
        return refused;
    redoSteps_.clear();
    undoneGames_.clear();
    settle(recordVisit(visit));
    return QString();
}

// What the latest dart or visit did, on the board and in its messages.
void Game::settle(const DartOutcome& outcome)
{
    state_.DartCount = outcome.dartInTurn;
    state_.TurnScore = outcome.turnScore;
    state_.PlayerScore = outcome.scoreBefore;
    board_.setTempScoreText(NumberToText(state_.TurnScore));
    emit dartEntered(journal_.last().darts.last());

    // The win, the bust and the end of the turn in this order; after a win
    // and play again, the new game has begun and nothing more is done.
    if (outcome.matchWon) {
        emit gameWon(outcome.thrower);
        if (hasManyLegs(settings_))
            showMatchScore(outcome.after);
        Winner(outcome.after);
    } else if (outcome.legWon) {
        emit legWon(outcome.thrower);
        showMatchScore(outcome.after);
        ask(legText(outcome), Style::OkOnly);
        match_ = outcome.after;
        startNextLeg();
    } else {
        if (outcome.bust) {
            emit busted(outcome.thrower);
            Busted(outcome);
        }
        match_ = outcome.after;
        if (outcome.turnOver)
            ChangePlayer(outcome.thrower);
    }
    emit journalChanged();
}

// Scores the dart and writes it down, with what it did.
DartOutcome Game::record(const Dart& dart)
{
    // A dart before any set-up still belongs to a game.
    if (journal_.isEmpty() || journal_.last().end != GameRecord::End::InProgress)
        startRecord();

    const DartOutcome outcome = throwDart(settings_, match_, dart);
    keep(outcome, false, false);
    return outcome;
}

// Scores a visit and writes down its darts, the total on the last; the
// match is left as it was before the last, as a dart leaves it before its
// outcome is settled.
DartOutcome Game::recordVisit(const Visit& visit)
{
    if (journal_.isEmpty() || journal_.last().end != GameRecord::End::InProgress)
        startRecord();
    const QList<DartOutcome> outcomes = throwVisit(settings_, match_, visit);
    for (qsizetype d = 0; d < outcomes.size(); ++d) {
        // Thrown at the double, as a player aims, are the visit's last darts.
        keep(outcomes.at(d), true, d >= outcomes.size() - visit.atDouble);
        if (d + 1 < outcomes.size())
            match_ = outcomes.at(d).after;
    }
    return outcomes.last();
}

// Writes one scored dart into the journal, and the match after it.
void Game::keep(const DartOutcome& outcome, bool visit, bool atDouble)
{
    DartRecord entry;
    entry.dart = outcome.dart;
    entry.points = outcome.points;
    entry.player = outcome.thrower;
    entry.dartInTurn = outcome.dartInTurn;
    entry.scoreBefore = outcome.scoreBefore;
    entry.turnScore = outcome.turnScore;
    entry.bust = outcome.bust;
    entry.win = outcome.matchWon;
    entry.legWon = outcome.legWon;
    entry.set = match_.set;
    entry.leg = match_.leg;
    entry.visit = visit;
    entry.atDouble = atDouble;
    // Kept only where the states run up to this dart, so that a gap never
    // passes for the match it stands for.
    if (journal_.last().darts.isEmpty() && !statesFollow(0))
        startStates();
    const bool follow = statesFollow(journal_.last().darts.size());
    journal_.last().darts.append(entry);
    if (follow)
        states_.append(outcome.after);
    else
        statesGame_ = -1;
    if (outcome.matchWon)
        journal_.last().end = GameRecord::End::Won;
}

void Game::Winner(const Match& result)
{
    // The player's number, never the name on the label, in a game of one
    // leg; a longer match names the players with its final score.
    if (hasManyLegs(settings_))
        ask(matchText(result), Style::OkOnly);
    else
        ask(tr("Player ") + NumberToText(state_.CurrentPlayer) + tr(" has won the game!") +
                (latestLegInNine() ? u' ' + tr("A nine-dart leg!") : QString()),
            Style::OkOnly);
    // Any match but the program's own game ends with its summary, which can
    // start the next one.
    if (showsMatchSummary(settings_)) {
        const SummaryChoice choice = summary();
        if (choice == SummaryChoice::Rematch) {
            const qint16 first =
                settings_.firstThrower >= 1 && settings_.firstThrower <= settings_.players
                    ? settings_.firstThrower
                    : qint16(1);
            settings_.firstThrower = static_cast<qint16>(first % settings_.players + 1);
        }
        if (choice != SummaryChoice::Close) {
            state_.PlayAgainReply = Reply::Yes;
            setUp();
            if (choice == SummaryChoice::NewMatch)
                emit newMatchAsked();
            return;
        }
    }
    playAgain();
}

void Game::playAgain()
{
    state_.PlayAgainReply = ask(tr("Would you like to play again?"), Style::YesNoQuestion,
                                tr("Would You Like To Play A Game?"));
    if (state_.PlayAgainReply == Reply::No) {
        ended_ = true;
        redoSteps_.clear();
        undoneGames_.clear();
        emit ended();
        return;
    }
    setUp();
}

// A new leg on the board: every score back to the start, the frames on its
// first thrower and nothing thrown yet.
void Game::startNextLeg()
{
    for (qint16 p = 1; p <= match_.players.size(); ++p)
        showScore(p);
    showFrames();
    board_.setTempScoreText(QStringLiteral("0"));
    state_.CurrentPlayer = match_.CurrentPlayer;
    state_.DartCount = 0;
    state_.TurnScore = 0;
    emit turnPassed(match_.CurrentPlayer);
}

void Game::showMatchScore(const Match& match)
{
    if (!hasManyLegs(settings_)) {
        board_.hideMatchScore();
        return;
    }
    for (qint16 p = 1; p <= match.players.size(); ++p)
        board_.setMatchScore(p, match.player(p).legs, match.player(p).sets,
                             settings_.setsToWin > 1);
}

void Game::Busted(const DartOutcome& outcome)
{
    ask(bustText(settings_, outcome), Style::OkOnly);
    // The rest of the turn is forfeit and it scores nothing.
    state_.DartCount = 3;
    state_.TurnScore = 0;
}

void Game::ChangePlayer(qint16 thrower)
{
    showScore(thrower);
    showFrames();
    board_.setTempScoreText(QStringLiteral("0"));
    state_.CurrentPlayer = match_.CurrentPlayer;
    state_.DartCount = 0;
    state_.TurnScore = 0;
    emit turnPassed(match_.CurrentPlayer);
}

void Game::showFrames()
{
    // Name then score, player by player: name 1, score 1, name 2, score 2.
    for (qint16 p = 1; p <= match_.players.size(); ++p) {
        board_.setPlayerFramed(p, p == match_.CurrentPlayer);
        board_.setScoreFramed(p, p == match_.CurrentPlayer);
    }
}

void Game::showScore(qint16 player)
{
    // Written plainly at the start of a game, and in sign-position form once
    // the player has had a turn.
    const MatchPlayer& score = match_.player(player);
    board_.setScoreText(player, score.turns == 0 ? QString::number(score.remaining)
                                                 : NumberToText(score.remaining));
}

// The whole board, each display once, in the order a new game writes it.
void Game::showBoard(bool captions)
{
    // The captions are the same in every game: once written, a step back or
    // forth leaves them be.
    if (captions || !captionsShown_)
        showCaptions();
    if (variant_) {
        showVariantBoard(variant_);
        return;
    }
    if (std::exchange(variantShown_, false)) {
        board_.showVariantGame(nullptr);
        shownVariant_.reset();
    }
    // A board of another number of players: the names of its new places.
    board_.setPlayerCount(static_cast<qint16>(match_.players.size()));
    for (qint16 p = 1; p <= match_.players.size(); ++p)
        showName(p, match_.player(p).name);
    showFrames();
    for (qint16 p = 1; p <= match_.players.size(); ++p)
        showScore(p);
    board_.setTempScoreText(match_.DartCount() == 0 ? QStringLiteral("0")
                                                    : NumberToText(match_.TurnScore));
    showMatchScore(match_);
}

void Game::showCaptions()
{
    captionsShown_ = true;
    for (qint16 i = 1; i <= 20; ++i) {
        // The literal's space plus the sign position: "Single  5".
        board_.setDartCaption(DartButton::Single, i, tr("Single ") + NumberToText(i));
        board_.setDartCaption(DartButton::Double, i, tr("Double ") + NumberToText(i));
        board_.setDartCaption(DartButton::Triple, i, tr("Triple ") + NumberToText(i));
    }
    board_.setDartCaption(DartButton::Single, 25, tr("Bullseye!"));
    board_.setDartCaption(DartButton::Double, 25, tr("Double Bullseye!"));
}

void Game::showName(qint16 player, const QString& name)
{
    while (shownNames_.size() < player)
        shownNames_ << QString();
    if (shownNames_.at(player - 1) == name)
        return;
    shownNames_[player - 1] = name;
    board_.setPlayerText(player, name);
}

void Game::newGame()
{
    if (asking_)
        return;
    state_.QuitReply = ask(tr("Are you sure you want to quit the current game?"),
                           Style::YesNoQuestion, tr("Quitting?"));
    if (state_.QuitReply == Reply::No)
        return;
    // Leaving a game with darts in it is a step of its own, which replaces
    // whatever was undone; starting over an untouched game changes nothing.
    if (!journal_.isEmpty() && !journal_.last().darts.isEmpty())
        redoSteps_.clear();
    undoneGames_.clear();
    SetUpGame();
}

bool Game::newMatch(const MatchSettings& settings)
{
    return newMatch(settings, QStringList());
}

// A new match may begin: nothing is being asked, and the players confirm
// leaving a game with darts in it.
bool Game::mayLeaveForNewMatch()
{
    if (asking_)
        return false;
    const bool played = !journal_.isEmpty() && !journal_.last().darts.isEmpty();
    if (played) {
        state_.QuitReply = ask(tr("Are you sure you want to quit the current game?"),
                               Style::YesNoQuestion, tr("Quitting?"));
        if (state_.QuitReply == Reply::No)
            return false;
    }
    return true;
}

bool Game::newMatch(const MatchSettings& settings, const QStringList& names)
{
    if (!mayLeaveForNewMatch())
        return false;
    // Steps undone under other settings cannot be put back under these.
    redoSteps_.clear();
    undoneGames_.clear();
    settings_ = settings;
    const QStringList playing = namesFor(names);
    variant_.reset();
    variantId_.clear();
    values_.clear();
    match_ = Match::start(settings_, playing);
    SetUpGame();
    return true;
}

// The match is set up under its players' names: each place given a name
// takes it, and the others keep theirs.
QStringList Game::namesFor(const QStringList& given) const
{
    QStringList playing = names();
    for (qsizetype p = 0; p < given.size(); ++p) {
        if (p < playing.size())
            playing[p] = given.at(p);
        else
            playing << given.at(p);
    }
    return playing;
}

void Game::renamePlayer(qint16 index)
{
    if (index < 1 || index > playerCount())
        return;
    const bool before = std::exchange(asking_, true);
    state_.NewPlayerName =
        dialogs_.TextPrompt(tr("Enter the new name of Player ") + NumberToText(index));
    asking_ = before;
    // Taken as typed: blanks only is a name, the empty string keeps the old one.
    if (state_.NewPlayerName.isEmpty())
        return;
    if (variant_)
        variant_ = variant_->renamed(index, state_.NewPlayerName);
    else
        match_.player(index).name = state_.NewPlayerName;
    showName(index, state_.NewPlayerName);
    // The games before keep the names they were played under.
    if (!journal_.isEmpty() && journal_.last().end == GameRecord::End::InProgress)
        journal_.last().names = names();
    emit playerRenamed(index, state_.NewPlayerName);
    emit journalChanged();
}

bool Game::confirmClose()
{
    state_.QuitReply = ask(tr("Are you sure you want to quit the current game?"),
                           Style::YesNoQuestion, tr("Leaving?"));
    return state_.QuitReply != Reply::No;
}
