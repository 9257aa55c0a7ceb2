// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "GameState.h"
#include "Match.h"
#include "MatchReport.h"
#include "MatchSettings.h"
#include "Scoreboard.h"
#include "VariantGame.h"
#include "VariantOption.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

class Dialogs;
struct GameVariant;
struct ApplicationInfo;

// Applies the rules to what the players enter. The numbers live in the
// Match; the rules are one plain step (throwDart); the game shows each
// outcome on the scoreboard, which it only ever tells, and puts the game's
// messages and questions in their order.
//
// Every dart is written into a journal as the rules score it, and the match
// after it is kept beside it. Undo and Redo change the journal and go back
// to the match kept for the darts that remain, or work it out again through
// the same step where none is kept: no dialog, and each display told once.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(Scoreboard& board, Dialogs& dialogs, ApplicationInfo& info, QObject* parent = nullptr);

    // Starting position; the players' names are kept. A game with darts in
    // it is left in the journal as abandoned, and a fresh one begins.
    void SetUpGame();

    // Puts a match in play as it stood, with no dart of this game entered
    // yet: Undo goes back no further than this position.
    void restore(const Match& match);

    // One dart on a numbered button; segment is 1 to 20, or 25 for the bull.
    void enterDart(DartButton kind, qint16 segment);
    void enterMiss();
    void enter(const Dart& dart);
    // A whole turn of X01 entered as its total, for the thrower of a turn
    // with no dart in it yet. A bust is a bust of three darts and a finish a
    // win, as if the darts had been entered. Empty when it was taken, else
    // why it was not, as a sentence, and nothing is changed.
    QString enterVisit(const Visit& visit);
    // Why a visit would not be taken now (visitRefusal), empty when it would.
    QString visitRefusal(const Visit& visit) const;
    // Whether a visit can be asked for now at all: an X01 game in play, a
    // turn with no dart in it yet, no dialog open. A thrower not yet in is
    // refused by enterVisit, with why.
    bool canEnterVisit() const;

    // Starts over once the players confirm.
    void newGame();
    // Starts a new match to these settings, the names kept, once the
    // players confirm leaving a game with darts in it; false when they do
    // not. New Game and playing again keep the settings.
    bool newMatch(const MatchSettings& settings);
    // The same with the players' names for it, one a place; a place with
    // no name given keeps its own, and a new place is "Player".
    bool newMatch(const MatchSettings& settings, const QStringList& names);
    // The same for a match of any variant of the registry, to its options;
    // X01's values are those of its MatchSettings.
    bool newMatch(const GameVariant& variant, const VariantValues& values,
                  const QStringList& names);
    // Asks for a new name for a player, numbered from 1.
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
    // What Redo would put back, the next one last.
    const QList<RedoStep>& redoSteps() const { return redoSteps_; }

    // Puts back the games of a run as they were left, the oldest first: the
    // last one's darts worked out again through the rules, its names, and
    // what Redo would put back. They become this run's games, and Undo goes
    // back through each of them to the first dart of the first. A last game
    // that is over (left by a New Game) is followed by a new one, as the
    // New Game began it.
    void resume(const DartJournal& run, const QList<RedoStep>& redo);
    // What came of the question to take up a match left unfinished.
    enum class ResumeAnswer
    {
        Resumed,   // Yes: the match is in play again
        Declined,  // No: it is left for good
        Unanswered // the question went with the program, at a logout or a signal
    };
    // Asks whether to take up a match left unfinished, naming its players
    // with their scores (and legs); resumes it on Yes.
    ResumeAnswer offerResume(const DartJournal& run, const QList<RedoStep>& redo);

    // What a bust says: the program's own message in its own game, else
    // who busts and why ("Anna busts: the last dart must be a double.").
    static QString bustText(const MatchSettings& settings, const DartOutcome& outcome);
    // Why, as a clause: "the last dart must be a double", "too many".
    static QString bustReasonText(BustReason reason);

    // The players' names in play, one a place, whatever the game.
    QStringList playerNames() const { return names(); }

    const MatchSettings& settings() const { return settings_; }
    const Match& match() const { return match_; }
    // The game in play when it is another variant than X01, between two
    // darts; nullptr while X01 is played, whose numbers are match().
    const VariantGame* variantGame() const { return variant_.get(); }
    // The variant in play and its options, X01's from its settings.
    const GameVariant& variant() const;
    VariantValues variantValues() const;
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

    // What happened, as it happens. A dart that ends a turn is told first,
    // then the bust or the win, then the turn passing or the new game.
    void dartEntered(const DartRecord& dart);
    void busted(qint16 player);
    void gameWon(qint16 player);
    // A leg (or with it a set) is won and the match goes on: told before
    // its message, and the next leg's first thrower is told as the turn
    // passing.
    void legWon(qint16 player);
    void turnPassed(qint16 nextPlayer);
    // A new game's record begins: after a win, or a New Game left darts behind.
    void gameStarted();
    // The players chose New Match... from a match's summary; the next game
    // of the same match has already begun.
    void newMatchAsked();
    void playerRenamed(qint16 player, const QString& name);
    // After Undo or Redo, once the match has been worked out again.
    void undone();
    void redone();

private:
    qint16 ask(const QString& text, qint16 style, const QString& caption = QString());
    void setUp();
    bool mayLeaveForNewMatch();
    bool startRecord(); // true when a new game's record begins
    DartOutcome record(const Dart& dart);
    DartOutcome recordVisit(const Visit& visit);
    void keep(const DartOutcome& outcome, bool visit, bool atDouble);
    void settle(const DartOutcome& outcome);
    void Winner(const Match& result);
    void startNextLeg();
    QString legText(const DartOutcome& outcome) const;
    QString matchText(const Match& result) const;
    // The same for the players of any variant: who won, and the legs and
    // sets won as the dart left them.
    static QString legText(const VariantProgress& after, qint16 winner, bool setWon);
    static QString matchText(const VariantProgress& result, qint16 winner);
    // After the winner is told: another game, or the end of the program.
    void playAgain();
    ResumeAnswer answerResume(const QString& text, const DartJournal& run,
                              const QList<RedoStep>& redo);
    // The leg the latest dart won took its winner nine darts of 501.
    bool latestLegInNine() const;
    // The summary of a match that is over, and what the players chose.
    SummaryChoice summary();
    void showMatchScore(const Match& match);
    void Busted(const DartOutcome& outcome);
    void ChangePlayer(qint16 thrower);
    void showFrames();
    void showScore(qint16 player);
    // The whole board; a step of Undo or Redo leaves out the captions.
    void showBoard(bool captions = true);
    void showCaptions();
    void showName(qint16 player, const QString& name);
    void rebuild();
    void workOut();
    void takeBack(QList<DartRecord>& darts, RedoStep& step);
    void startStates();
    bool statesFollow(qsizetype darts) const;
    void dropLatestState(qsizetype darts);
    QStringList names() const;
    QStringList namesFor(const QStringList& given) const;
    qint16 playerCount() const;

    // Another variant than X01, through its VariantGame alone.
    void enterVariant(const Dart& dart);
    VariantStep recordVariant(const Dart& dart);
    void showVariantBoard(const std::shared_ptr<const VariantGame>& shown);
    void workedOut(const VariantProgress& progress);
    QString resumeQuestion(const GameVariant& variant, const GameRecord& game) const;
    static QStringList names(const Match& match);
    qint16 latestScoreBefore() const;

    Scoreboard& board_;
    Dialogs& dialogs_;
    ApplicationInfo& info_;
    MatchSettings settings_;
    Match match_;
    Match origin_;             // where the game at originGame_ began
    qsizetype originGame_ = 0; // in the journal
    GameState state_;
    bool ended_ = false;
    // A dialog of a dart or a command is open: a screen reader can still
    // press a button behind it, and that press is not taken.
    bool asking_ = false;

    // Another variant than X01: the game in play and, as states_ are for
    // X01, the game before its first dart and after each; their values.
    std::shared_ptr<const VariantGame> variant_;
    QList<std::shared_ptr<const VariantGame>> variantStates_;
    QString variantId_; // empty for X01
    VariantValues values_;
    bool variantShown_ = false; // the board was last shown another variant's game
    std::shared_ptr<const VariantGame> shownVariant_; // that game

    DartJournal journal_;
    QList<RedoStep> redoSteps_; // the latest undone step last
    // The games a New Game step of redoSteps_ began, the latest last, as far
    // as this run undid them: Redo sets each up again to its own options.
    QList<GameRecord> undoneGames_;
    // The match before the first dart of the game in play and after each of
    // its darts, so that taking a dart back costs what the dart changed
    // rather than a replay of the game; they belong to the game of the
    // journal at statesGame_.
    QList<Match> states_;
    qsizetype statesGame_ = -1;
    // Those of the game left last, while it is still the one that left them:
    // the same game of the journal, still sharing its very list of darts.
    QList<Match> endedStates_;
    qsizetype endedGame_ = -1;
    QList<DartRecord> endedDarts_;
    QStringList shownNames_;     // what the board's name labels were last told
    bool captionsShown_ = false; // the dart buttons have been given their captions
};
