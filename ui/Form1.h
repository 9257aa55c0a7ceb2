// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Game.h"
#include "ProgramControl.h"
#include "Scoreboard.h"

#include <QMainWindow>

class HelpAbout;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The main window: the scoreboard, a button for every dart, Exit and the
// menus. It owns the game and routes every user action to it or to Help.
class Form1 : public QMainWindow, public Scoreboard, public ProgramControl
{
    Q_OBJECT

public:
    Form1(ApplicationInfo& info, Dialogs& dialogs, HelpAbout& helpAbout, QWidget* parent = nullptr);

    const Game& game() const { return game_; }

    // Scoreboard
    QString scoreText(qint16 player) const override;
    void setScoreText(qint16 player, const QString& text) override;
    void setScoreFramed(qint16 player, bool on) override;
    void setPlayerText(qint16 player, const QString& name) override;
    void setPlayerFramed(qint16 player, bool on) override;
    void setTempScoreText(const QString& text) override;
    void setDartCaption(DartButton kind, qint16 index, const QString& caption) override;

    // ProgramControl
    void endProgram() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createScoreboard(QWidget* client);
    void createDartButtons(QWidget* client);
    void createMenus();
    void setTabOrderOfButtons();
    QPushButton* addButton(QWidget* client, const QString& objectName, const QString& caption,
                           const QRect& geometry);
    QLabel* addLabel(QWidget* client, const QString& objectName, const QString& text,
                     const QRect& geometry, double pointSize, Qt::Alignment alignment);
    QAction* addMenuEntry(QMenu* menu, const QString& objectName, const QString& text,
                          void (Form1::*handler)());
    void showHelpFor(QAction* action);

    void mnuFileNewGameClick();
    void mnuFileExitClick();
    void mnuPlayerChange1Click();
    void mnuPlayerChange2Click();
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHelpOnHelpClick();
    void mnuAboutClick();
    void mnuHelpAboutClick();

    HelpAbout& helpAbout_;

    // Indexed by player number (1, 2) and by board segment (1 to 20, 25).
    QLabel* lblPlayer_[3] = {};
    QLabel* lblScore_[3] = {};
    QLabel* lblTempScore_ = nullptr;
    QPushButton* cmdSingle_[26] = {};
    QPushButton* cmdDouble_[26] = {};
    QPushButton* cmdTriple_[21] = {};
    QPushButton* cmdMiss_ = nullptr;
    QPushButton* cmdExit_ = nullptr;

    Game game_;
    bool ending_ = false; // the program is ending without the closing question
};
