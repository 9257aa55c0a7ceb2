// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dialogs.h"
#include "Game.h"
#include "KeypadSource.h"
#include "ScoresheetSource.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class Announcer;
class BigBoardHost;
class BoardButton;
class Caller;
class CallerVoice;
class HelpAbout;
class HistoryHost;
class KeypadHost;
class NewMatchPrompt;
class QAction;
class QMenu;
class QSettings;
class ScoreboardWidget;
class ScoresheetHost;

// The main window: the menus, F1, Exit and every way of closing. It holds
// the scoreboard and the game and wires one to the other; the event
// handlers keep the names of the controls they serve.
class Form1 : public QMainWindow, private ScoresheetSource, private KeypadSource
{
    Q_OBJECT

public:
    Form1(ApplicationInfo& info, Dialogs& dialogs, HelpAbout& helpAbout, QWidget* parent = nullptr);
    // With the New Match dialog and the store of its options: the first game
    // is played to the saved options, and a match started from the dialog
    // saves its own. Without them File -> New Match does nothing.
    Form1(ApplicationInfo& info, Dialogs& dialogs, HelpAbout& helpAbout, NewMatchPrompt* newMatch,
          QSettings* options, QWidget* parent = nullptr);

    const Game& game() const { return *game_; }
    Game& game() { return *game_; }
    ScoreboardWidget& board() const { return *board_; }
    // What View -> Scoresheet opens; without one the entry does nothing.
    void setScoresheetHost(ScoresheetHost* host) { scoresheet_ = host; }
    // What View -> Big Scoreboard opens; without one the entry does nothing.
    void setBigBoardHost(BigBoardHost* host) { bigBoard_ = host; }
    // What View -> Phone Keypad opens; without one the entry does nothing.
    // A keypad remembered on starts once the window has been drawn.
    void setKeypadHost(KeypadHost* host);
    // What View -> Caller speaks with, set before the window first shows;
    // without one the entry does nothing. A caller remembered on starts once
    // the window has been drawn.
    void setCallerVoice(CallerVoice* voice);
    // Calls the game out loud while View -> Caller is on.
    Caller& caller() const { return *caller_; }
    // What File -> Match History and Player -> Player Statistics open;
    // without one the entries do nothing.
    void setHistoryHost(HistoryHost* host) { history_ = host; }
    // Edit -> Undo, for every other way of asking to undo a dart.
    QAction* undoAction() const { return mnuEditUndo_; }
    // What a screen reader is told of the game.
    Announcer& announcer() const { return *announcer_; }
    // Ends the program at once, without the closing question: the players
    // declined another game, or the session is ending.
    void endProgram();

signals:
    // Edit -> Preferences chose another place for the history: a server,
    // or this computer for an empty one.
    void historyPlaceChanged(const QString& server);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the board the room its screen has, and keeps the window on it.
    void fitToScreen();
    // Moves the window onto the available area of its screen, as little as
    // it takes; one that fits stays where it is.
    void keepOnScreen();
    // The frame the window manager puts round the window, or a guess at it
    // before the window is first shown.
    QMargins frame() const;
    void createMenus();
    QMenu* addMenu(const QString& objectName, const QString& title);
    QAction* addMenuEntry(QMenu* menu, const QString& objectName, const QString& text,
                          void (Form1::*handler)());
    void showHelpFor(QAction* action);

    void cmdExitClick();
    void mnuFileNewGameClick();
    void mnuFileNewMatchClick();
    void mnuFileHistoryClick();
    void mnuFileExitClick();
    void mnuEditUndoClick();
    void mnuEditRedoClick();
    void mnuEditVisitTotalClick();
    void updateEditMenu();
    void mnuEditPreferencesClick();
    void mnuViewScoresheetClick();
    void mnuViewReadScoreboardClick();
    void mnuViewCheckoutHintsClick(bool on);
    void mnuViewCallerClick(bool on);
    // The caller remembered on, once the window shows: on, unless a screen
    // reader is running and it was not chosen with one.
    void startRememberedCaller();
    void setCallerOn(bool on);
    // The entry as the caller stands: greyed, with the reason, when no voice
    // can speak.
    void updateCallerEntry();
    // Shows the hint line, or hides it, as the entry stands, for the game now.
    void updateCheckoutHint();
    void refreshScoresheet();
    void mnuViewBigScoreboardClick();
    void refreshBigBoard();
    void mnuViewPhoneKeypadClick();
    void mnuPlayerChange1Click();
    void mnuPlayerChange2Click();
    // An entry for each place in the match, the first two always made.
    void updatePlayerMenu();
    void mnuPlayerStatisticsClick();
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHelpOnHelpClick();
    void mnuAboutClick();
    void mnuHelpAboutClick();

    HelpAbout& helpAbout_;
    BigBoardHost* bigBoard_ = nullptr;
    // The dialogs the game asks through: those given, with a match's
    // summary shown on the big scoreboard as well while it is open.
    std::unique_ptr<Dialogs> dialogs_;
    ScoreboardWidget* board_ = nullptr;
    Game* game_ = nullptr;
    BoardButton* cmdExit_ = nullptr;
    ScoresheetHost* scoresheet_ = nullptr;
    KeypadHost* keypad_ = nullptr;
    HistoryHost* history_ = nullptr;
    Announcer* announcer_ = nullptr;
    NewMatchPrompt* newMatch_ = nullptr;
    QSettings* options_ = nullptr;

    // ScoresheetSource: the game's journal and the names on the labels, and
    // the help the scoresheet asks for.
    const DartJournal& journal() const override;
    qint16 playerCount() const override;
    QString playerName(qint16 player) const override;
    void showContextHelp(QWidget* window, qint32 context) const override;
    // BigBoardSource: the match, its settings and the hint line as shown,
    // the journal above, and the game of another variant in play.
    const MatchSettings& matchSettings() const override;
    const Match& match() const override;
    QString checkoutHintLine() const override;
    const VariantGame* variantGame() const override;
    // KeypadSource: the game, and Edit -> Undo as the menu does it.
    Game& keypadGame() override { return *game_; }
    bool keypadUndo() override;
    QAction* mnuEditUndo_ = nullptr;
    QAction* mnuEditVisitTotal_ = nullptr;
    QAction* mnuEditRedo_ = nullptr;
    QAction* mnuViewCheckoutHints_ = nullptr;
    QMenu* mnuPlayer_ = nullptr;
    QAction* mnuPlayerSep_ = nullptr; // before Player Statistics
    QList<QAction*> mnuPlayerChange_; // player 1 first
    // The player's own choice of hints; until there is one they follow the
    // finish rule, on for double and master out.
    std::optional<bool> hintsChosen_;
    QString checkoutHintLine_; // as the hint line shows it, empty while off
    QAction* mnuViewCaller_ = nullptr;
    Caller* caller_ = nullptr;
    CallerVoice* callerVoice_ = nullptr;
};
