// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DartTyping.h"

#include "BoardLabel.h"
#include "ScoreboardWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Dark enough to read as easily as the normal text on the window's grey.
constexpr QRgb kRefusedColour = 0xc00000;

} // namespace

DartTyping::DartTyping(ScoreboardWidget& board, BoardLabel& mark)
    : QObject(&board), board_(board), mark_(mark), beep_([] { QApplication::beep(); })
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The buttons pass these on only while the code names no button.
        if (!code_.isRefused())
            return false;
        if (!event->isAutoRepeat())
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
    showCode();
    return true;
}

void DartTyping::startAfresh()
{
    code_.clear();
    showMark();
}

void DartTyping::focusMoved(QWidget* now)
{
    // Tab, an arrow, a click or an access key: the code no longer describes
    // the focused button, so it goes, and its mark with it. A move to another
    // window (a message box, the help) leaves it for the return.
    if (!now || now == shown_ || code_.isEmpty() || now->window() != board_.window())
        return;
    code_.clear();
    showMark();
}

void DartTyping::refuse()
{
    if (beep_)
        beep_();
}

void DartTyping::showCode()
{
    // A code that names no button moves the focus nowhere.
    if (code_.isRefused()) {
        showMark();
        return;
    }
    QWidget* target = origin_;
    if (const auto dart = code_.button())
        target = dart->miss ? board_.missButton() : board_.dartButton(dart->kind, dart->segment);
    else if (const auto kind = code_.kind())
        target = rowTarget(*kind);

    // A focus change by a key, so the focus is drawn as for Tab.
    if (target) {
        // Set first, so that this move is not taken for one by other means.
        shown_ = target;
        target->setFocus(Qt::ShortcutFocusReason);
    }
    shown_ = QApplication::focusWidget();
    showMark();
}

void DartTyping::showMark()
{
    if (code_.isEmpty()) {
        mark_.hide();
        mark_.setText(QString());
        mark_.setAccessibleName(QString());
        return;
    }
    const QString typed = QString::fromStdString(code_.keys());
    QPalette colours;
    if (code_.isRefused())
        colours.setColor(QPalette::WindowText, QColor(kRefusedColour));
    mark_.setPalette(colours);
    mark_.setText(typed);
    // A screen reader reads what Enter enters in the name: nothing, or the
    // focused button's caption.
    const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (code_.isRefused())
        mark_.setAccessibleName(tr("%1: no such dart").arg(typed));
    else
        mark_.setAccessibleName(tr("%1: %2").arg(typed, button ? button->text() : QString()));
    mark_.show();
    mark_.raise();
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
