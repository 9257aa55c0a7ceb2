// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartCode.h"

#include <QObject>
#include <QPointer>
#include <functional>

class BoardLabel;
class QKeyEvent;
class QWidget;
class ScoreboardWidget;

// Darts typed on the board: typing aims, Enter throws. Each key the code
// takes moves the focus to the button the code names so far, so the focus
// (and a screen reader reading it) shows what Enter or Space will enter;
// the buttons themselves still take Enter and Space.
//
// A code that names no button ("60", "t25") moves the focus nowhere and is
// refused with a beep, and while it stands Enter and Space throw nothing
// and beep again: in a noisy room the beep is missed, and a wrong dart
// entered is worse than none. The mark shows the code as typed, red while
// refused, and says to a screen reader what Enter would enter; it is
// hidden whenever nothing is typed.
//
// Short of a refusal the focus shows the code: with only a kind typed it
// moves along the row of the button it started from, where that row has the
// kind; with nothing typed it is back where typing began. A code starts
// afresh after every dart, and whenever the focus has moved by other means
// (Tab, the arrows, a click, an access key) since typing last moved it.
//
// Escape drops the code. Backspace takes back its last key, and with
// nothing typed asks to undo the last dart. A held key types once. Keys
// with Ctrl, Alt or Meta are never typing: they stay the window's
// shortcuts and access keys.
class DartTyping : public QObject
{
    Q_OBJECT

public:
    // mark: where the code is shown.
    DartTyping(ScoreboardWidget& board, BoardLabel& mark);

    // A key the focused button passed on to the board. True when typing
    // took it, and it goes no further.
    bool keyPress(QKeyEvent* event);
    // A dart was entered: the next key starts a new code.
    void startAfresh();

    const DartCode& code() const { return code_; }
    // Whether Enter and Space must throw nothing: the code names no button.
    bool holdsPressKeys() const { return code_.isRefused(); }

    // Signals a refused key; the desktop's beep unless replaced.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    // Undoes the last dart if there is one; false when there was none.
    void setUndo(std::function<bool()> undo) { undo_ = std::move(undo); }

private:
    void refuse();
    void showCode();
    void showMark();
    void focusMoved(QWidget* now);
    QWidget* rowTarget(DartButton kind) const;

    ScoreboardWidget& board_;
    BoardLabel& mark_;
    DartCode code_;
    // Where the focus was when the code began, and where typing last put it.
    QPointer<QWidget> origin_;
    QPointer<QWidget> shown_;
    std::function<void()> beep_;
    std::function<bool()> undo_;
};
