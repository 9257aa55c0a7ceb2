// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Game.h"

#include <QMainWindow>

class BoardButton;
class HelpAbout;
class QAction;
class QMenu;
class ScoreboardWidget;

// The main window: the menus, F1, Exit and every way of closing. It holds
// the scoreboard and the game and wires one to the other; the event
// handlers keep the names of the controls they serve.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    Form1(ApplicationInfo& info, Dialogs& dialogs, HelpAbout& helpAbout, QWidget* parent = nullptr);

    const Game& game() const { return *game_; }
    ScoreboardWidget& board() const { return *board_; }
    // Edit -> Undo, for every other way of asking to undo a dart.
    QAction* undoAction() const { return mnuEditUndo_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    QMenu* addMenu(const QString& objectName, const QString& title);
    QAction* addMenuEntry(QMenu* menu, const QString& objectName, const QString& text,
                          void (Form1::*handler)());
    void showHelpFor(QAction* action);
    void endProgram();

    void cmdExitClick();
    void mnuFileNewGameClick();
    void mnuFileExitClick();
    void mnuEditUndoClick();
    void mnuEditRedoClick();
    void updateEditMenu();
    void mnuPlayerChange1Click();
    void mnuPlayerChange2Click();
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHelpOnHelpClick();
    void mnuAboutClick();
    void mnuHelpAboutClick();

    HelpAbout& helpAbout_;
    ScoreboardWidget* board_ = nullptr;
    Game* game_ = nullptr;
    BoardButton* cmdExit_ = nullptr;
    QAction* mnuEditUndo_ = nullptr;
    QAction* mnuEditRedo_ = nullptr;
};
