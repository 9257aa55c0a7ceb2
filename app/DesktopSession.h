// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QTemporaryDir>

#include <memory>

// What the program needs from the session it starts in, settled before Qt
// starts: a desktop to show its window on, and a runtime folder of the
// user's own.
class DesktopSession
{
public:
    DesktopSession(int argc, char* argv[]);

    // False when none of the platforms Qt would try can start: X11 and
    // Wayland when no X server or Wayland compositor takes a connection, a
    // name Qt has no platform for. The others (offscreen, a VNC server) are
    // Qt's to judge.
    bool hasDisplay() const { return hasDisplay_; }

    // The one sentence said instead of starting.
    static QString noDisplayMessage();

private:
    bool hasDisplay_ = false;
    // Made when the session names no runtime folder, so that Qt, which keeps
    // its sockets there, finds one without a warning; removed on exit.
    std::unique_ptr<QTemporaryDir> runtimeDir_;
};
