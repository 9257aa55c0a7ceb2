// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "Match.h"
#include "VariantStep.h"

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

    // Everything on the board: names, both scores, the legs and sets won in
    // a match of more than one leg, whose turn, the turn total and the darts
    // of this turn. Another variant's game reads its own board, then the
    // legs and sets won and the darts of this turn.
    QString scoreboardText() const;
    // Says the whole scoreboard.
    void readScoreboard();
    // Says a phrase: now, or once the window is back from a message box. A
    // newer phrase replaces one still waiting.
    void say(const QString& phrase);
    // The checkout hint for the game as it stands ("Anna needs 81; T19
    // D12"), appended to each dart's phrase and to the scoreboard read;
    // empty while hints are off. The window sets it before the game's
    // change is heard.
    void setCheckoutHint(const QString& hint) { hint_ = hint; }

signals:
    // Every phrase as it is handed to the screen reader.
    void said(const QString& phrase);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the latest command of the game did, as far as it is heard.
    enum class Happened
    {
        Nothing, // a new name, a New Game on an untouched board
        Dart,
        NewGame,
        Undone
    };
    void gameChanged();
    // What the latest command says; empty when it says nothing. A new dart
    // gives the turn total, and when the turn passes the thrower's new
    // score and who throws next; another variant's dart says what it did in
    // that game's own words.
    QString changeText() const;
    QString variantDartText() const;
    QString variantScoreboardText() const;
    // The players as the phrases name them, with their legs and sets and
    // who throws: X01's match, or those of another variant's game.
    Match players() const;
    // The match is played over legs, and over sets.
    bool manyLegs() const;
    bool withSets() const;
    QString nameOf(qint16 player) const;
    QString scoreOf(qint16 player) const;
    QString passText(qint16 thrower) const;
    QString stateText() const;
    // Legs (and sets) won, player by player: "2 to 1", or with more than
    // two players "Anna 2, Bob 1, Cleo 0".
    QString tallyOf(bool sets) const;
    // "legs 2 to 1; sets 1 to 0" in a match of many legs, else empty.
    QString matchScoreText() const;
    // A leg or a set won, and who throws first in the next leg.
    QString legText(qint16 winner) const;

    const Game& game_;
    QPointer<QWidget> window_;
    Happened happened_ = Happened::Nothing;
    DartRecord dart_;        // the latest dart entered
    VariantStep step_;       // what it did, in another variant's game
    QPointer<QWidget> note_; // carries the phrases
    QString waiting_;        // said once the window is back
    QString hint_;           // the checkout hint, or empty
};
