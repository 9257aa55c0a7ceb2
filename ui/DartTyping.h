// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartCode.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;
class ScoreboardWidget;

// Darts typed on the board: typing aims, Enter throws. Each key the code
// takes moves the focus to the button the code names so far, so the focus
// (and a screen reader reading it) shows what Enter or Space will enter;
// the buttons themselves still take Enter and Space.
//
// The focus always shows the code: with only a kind typed it moves along
// the row of the button it started from, where that row has the kind; with
// nothing typed it is back where typing began. A code starts afresh after
// every dart, and whenever the focus has moved by other means (Tab, the
// arrows, a click, an access key) since typing last moved it.
//
// Escape drops the code. Backspace takes back its last key, and with
// nothing typed asks to undo the last dart. A held key types once. Keys
// with Ctrl, Alt or Meta are never typing: they stay the window's
// shortcuts and access keys.
class DartTyping : public QObject
{
    Q_OBJECT

public:
    explicit DartTyping(ScoreboardWidget& board);

    // A key the focused button passed on to the board. True when typing
    // took it, and it goes no further.
    bool keyPress(QKeyEvent* event);
    // A dart was entered: the next key starts a new code.
    void startAfresh();

    const DartCode& code() const { return code_; }

    // Signals a refused key; the desktop's beep unless replaced.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    // Undoes the last dart if there is one; false when there was none.
    void setUndo(std::function<bool()> undo) { undo_ = std::move(undo); }

private:
    void refuse();
    void showCode();
    QWidget* rowTarget(DartButton kind) const;

    ScoreboardWidget& board_;
    DartCode code_;
    // Where the focus was when the code began, and where typing last put it.
    QPointer<QWidget> origin_;
    QPointer<QWidget> shown_;
    std::function<void()> beep_;
    std::function<bool()> undo_;
};
