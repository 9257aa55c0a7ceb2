// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DartTyping.h"

#include "ScoreboardWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

DartTyping::DartTyping(ScoreboardWidget& board)
    : QObject(&board), board_(board), beep_([] { QApplication::beep(); })
{
}

bool DartTyping::keyPress(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;

    QWidget* focus = QApplication::focusWidget();
    if (code_.isEmpty() || focus != shown_) {
        // Whatever was typed before no longer describes the focused button.
        code_.clear();
        origin_ = focus;
        shown_ = focus;
    }

    switch (event->key()) {
    case Qt::Key_Escape:
        // Taken even with nothing typed: Escape does nothing else here.
        if (!event->isAutoRepeat() && !code_.isEmpty()) {
            code_.clear();
            showCode();
        }
        return true;
    case Qt::Key_Backspace:
        // A held Backspace takes back one key, or undoes one dart.
        if (event->isAutoRepeat())
            return true;
        if (code_.erase())
            showCode();
        else if (!undo_ || !undo_())
            refuse();
        return true;
    default:
        break;
    }

    const QString text = event->text();
    if (text.size() != 1 || text.front().unicode() > 0x7f)
        return false;
    const char key = static_cast<char>(text.front().unicode());
    // "/" and "*" mean Double and Triple on the number pad only.
    if ((key == '/' || key == '*') && !(event->modifiers() & Qt::KeypadModifier))
        return false;
    if (!DartCode::isKey(key))
        return false;
    // A held key types once.
    if (event->isAutoRepeat())
        return true;

    if (code_.type(key) == DartCode::Result::Refused)
        refuse();
    else
        showCode();
    return true;
}

void DartTyping::startAfresh()
{
    code_.clear();
}

void DartTyping::refuse()
{
    if (beep_)
        beep_();
}

void DartTyping::showCode()
{
    QWidget* target = origin_;
    if (const auto button = code_.button())
        target =
            button->miss ? board_.missButton() : board_.dartButton(button->kind, button->segment);
    else if (const auto kind = code_.kind())
        target = rowTarget(*kind);

    // A focus change by a key, so the focus is drawn as for Tab.
    if (target)
        target->setFocus(Qt::ShortcutFocusReason);
    shown_ = QApplication::focusWidget();
}

// The button of this kind in the row typing started from; the start itself
// when its row has no such kind or it is not a numbered button.
QWidget* DartTyping::rowTarget(DartButton kind) const
{
    for (DartButton started : {DartButton::Single, DartButton::Double, DartButton::Triple}) {
        for (qint16 segment = 1; segment <= 25; segment = segment == 20 ? 25 : segment + 1) {
            QPushButton* button = board_.dartButton(started, segment);
            if (button && button == origin_) {
                QPushButton* along = board_.dartButton(kind, segment);
                return along ? along : origin_.data();
            }
        }
    }
    return origin_;
}
