// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Where the window goes: on the screen, as little moved as it takes.

#include "Form1.h"

#include "ScoreboardWidget.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

QMargins Form1::frame() const
{
    if (isVisible())
        return frameMargins(this);
    // A title bar of the style's height and a thin border round the rest.
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return {border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + border, border,
            border};
}

void Form1::fitToScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size().shrunkBy(frame()) -
                       QSize(0, menuBar()->sizeHint().height());
    board_->setRoom(room);
    // Before the window shows, its size follows the board only once asked to.
    if (!isVisible())
        layout()->activate();
    keepOnScreen();
}

void Form1::keepOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // Its own size, never shrunk: the board has been laid out to fit.
    const QRect wanted(pos(), size().grownBy(frame()));
    const QRect fitted = fittedFrame(wanted, wanted.size(), screen->availableGeometry());
    if (fitted.topLeft() != wanted.topLeft())
        move(fitted.topLeft());
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The board grows with the players, the legs and the hint.
    keepOnScreen();
}
