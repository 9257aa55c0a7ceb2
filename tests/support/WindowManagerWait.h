// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

// How long a test waits on a window manager before calling it stuck. It
// frames, places and focuses a window in its own time, the later the busier
// the machine, so every wait ends as soon as what it waits for has come;
// this is only the point past which nothing will.
inline constexpr int WindowManagerPatienceMs = 60000;

// Whether a window manager puts a frame round this window: on an X server a
// top-level window that asks for one gets it (the tests there run under
// openbox, which manages the first X screen only: a window shown on
// another is never framed); the offscreen platform has no window manager.
inline bool framedByWindowManager(const QWidget* window)
{
    if (QGuiApplication::platformName() != u"xcb" || !window->isWindow())
        return false;
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint))
        return false;
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

// Waits until a shown window is as its user sees it: shown, exposed, and,
// where a window manager frames it, in its frame, whose size the window
// manager has told (so frameMargins() are the frame's). False if the
// window goes or that never comes.
inline bool waitUntilFramed(const QWidget* shown)
{
    const QPointer<const QWidget> window = shown;
    const bool framed = framedByWindowManager(shown);
    return QTest::qWaitFor(
        [&] {
            if (!window || !window->isVisible() || !window->windowHandle() ||
                !window->windowHandle()->isExposed())
                return false;
            return !framed || !frameMargins(window).isNull();
        },
        WindowManagerPatienceMs);
}

// Waits until a window is the active one, as a window manager makes it.
inline bool waitUntilActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, WindowManagerPatienceMs);
}
