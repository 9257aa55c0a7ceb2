// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "FirstPaint.h"

#include <QApplication>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

// Where a window of the given size goes beside an owner's frame: to its
// right, or else to its left, top edges level, gap pixels apart, and kept
// on the available part of the screen, its top left corner whatever happens.
inline QPoint besidePosition(const QRect& ownerFrame, const QSize& size, const QRect& available,
                             int gap)
{
    QPoint pos(ownerFrame.right() + 1 + gap, ownerFrame.top());
    if (pos.x() + size.width() - 1 > available.right()) {
        const int left = ownerFrame.left() - gap - size.width();
        if (left >= available.left())
            pos.setX(left);
    }
    pos.setX(qBound(available.left(), pos.x(),
                    qMax(available.left(), available.right() + 1 - size.width())));
    pos.setY(qBound(available.top(), pos.y(),
                    qMax(available.top(), available.bottom() + 1 - size.height())));
    return pos;
}

// The frame a window manager put around a shown window, title bar included.
// Read from the window's handle: the widget keeps the frame it first saw
// until the window moves, and a window manager slow to frame a window it
// leaves in place is seen there without a frame, or half framed, for good.
inline QMargins frameMargins(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle(); handle && window->isWindow())
        return handle->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// A window's frame on the screen, as frameMargins has it.
inline QRect frameGeometryOf(const QWidget* window)
{
    return window->geometry().marginsAdded(frameMargins(window));
}

// A window's frame brought onto the available area: shrunk to the area, though
// never below minimum, and moved in as little as it takes, its top left
// corner, with the title bar and the window menu, on the area whatever happens.
inline QRect fittedFrame(const QRect& frame, const QSize& minimum, const QRect& available)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()).expandedTo(minimum));
    fitted.moveLeft(qBound(available.left(), fitted.left(),
                           qMax(available.left(), available.right() + 1 - fitted.width())));
    fitted.moveTop(qBound(available.top(), fitted.top(),
                          qMax(available.top(), available.bottom() + 1 - fitted.height())));
    return fitted;
}

// Makes a window fit the available area of its screen, its frame counted:
// shrunk if it must be, and moved onto the area if it was placed (one never
// placed is left to the window manager, which keeps it on the screen). A
// window not yet shown has no frame to measure, and the window manager will
// frame it as it framed those shown already: like's frame, or else the
// active window's, stands in for its own. As that is only a guess (a window
// that can be resized may get a broader frame than one that cannot), the
// window is made to fit again once it is shown in its real frame.
inline void fitOnScreen(QWidget* window, const QWidget* like = nullptr)
{
    if (!window->isVisible()) {
        QPointer<QWidget> framed = window;
        new FirstPaint(window, [framed] {
            if (framed && framed->isVisible())
                fitOnScreen(framed);
        });
    }
    if (!like || !like->isVisible())
        like = QApplication::activeWindow();
    const QMargins frame =
        window->isVisible() || !like ? frameMargins(window) : frameMargins(like->window());
    const QRect client = window->geometry();
    const QRect wanted(window->pos(), client.size().grownBy(frame));
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen)
        screen = like ? like->screen() : window->screen();
    if (!screen)
        return;
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
    const QRect fitted = fittedFrame(wanted, minimum.grownBy(frame), screen->availableGeometry());
    window->resize(fitted.size().shrunkBy(frame));
    if (window->testAttribute(Qt::WA_Moved))
        window->move(fitted.topLeft());
}

// Sizes and places a window not yet shown beside owner's window (see
// besidePosition), all of it on the available area of owner's screen.
// Without an owner it is only made to fit.
inline void placeBeside(QWidget* window, const QWidget* owner, int gap)
{
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (ownerWindow && ownerWindow->screen()) {
        const QRect available = ownerWindow->screen()->availableGeometry();
        const QSize size =
            window->size().grownBy(frameMargins(ownerWindow)).boundedTo(available.size());
        window->move(besidePosition(ownerWindow->frameGeometry(), size, available, gap));
    }
    fitOnScreen(window, ownerWindow);
}

// Centres a dialog not yet shown on owner's window, as Qt would, but with
// all of it on the available area as fitOnScreen has it.
inline void centreOn(QWidget* dialog, const QWidget* owner)
{
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (ownerWindow) {
        const QSize frame = dialog->size().grownBy(frameMargins(ownerWindow));
        dialog->move(ownerWindow->frameGeometry().center() -
                     QPoint(frame.width() / 2, frame.height() / 2));
    }
    fitOnScreen(dialog, ownerWindow);
}
