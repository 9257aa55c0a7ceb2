// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Game;
class QEvent;
class QWidget;

// Tells a screen reader what a dart did, and reads the whole scoreboard on
// request, without changing anything a sighted player sees.
//
// There is no call for a spoken announcement, so each phrase is carried by
// an invisible notification inside an invisible status bar of the window:
// screen readers speak a notification as it shows, whole and without a role
// name, wherever the focus is. The phrase waits while a message box is open
// or the window is coming back from one, so that it is heard after the
// window and its focused button are read again, not cut short by them.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // window: where the phrases are heard.
    Announcer(const Game& game, QWidget* window);

    // Everything on the board: names, both scores, whose turn, the turn
    // total and the darts of this turn.
    QString scoreboardText() const;
    // Says the whole scoreboard.
    void readScoreboard();
    // Says a phrase: now, or once the window is back from a message box. A
    // newer phrase replaces one still waiting.
    void say(const QString& phrase);

signals:
    // Every phrase as it is handed to the screen reader.
    void said(const QString& phrase);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gameChanged();
    // What the latest change of the game says; empty when it says nothing.
    // A new dart gives the turn total, and when the turn passes the
    // thrower's new score and who throws next.
    // How far the journal reached at a change: enough to tell a new dart,
    // a dart taken back and a game begun or reopened apart.
    struct Reach
    {
        qsizetype games = 0;
        qsizetype dartsInLast = 0; // darts of the game being played
    };
    static Reach reachOf(const DartJournal& journal);
    QString changeText(const Reach& before) const;
    QString nameOf(qint16 player) const;
    QString scoreOf(qint16 player) const;
    QString passText(qint16 thrower) const;
    QString stateText() const;

    const Game& game_;
    QPointer<QWidget> window_;
    Reach seen_;             // the journal as it was at the latest change
    QPointer<QWidget> note_; // carries the phrases
    QString waiting_;        // said once the window is back
};
