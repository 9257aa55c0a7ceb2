// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

class QWidget;
class KeypadSource;

// The phone keypad as the main window reaches it: a small web server on
// this computer's local network and the window that pairs phones with it.
// Nothing listens before the first start.
class KeypadHost
{
public:
    virtual ~KeypadHost() = default;

    // The setting that starts the keypad with the program, off unless
    // ticked in its window.
    static QString startSetting() { return QStringLiteral("keypad/startWithTolvar"); }

    // Starts listening, if it is not, and shows the window beside owner.
    // The source must outlive the host.
    virtual void showFor(QWidget* owner, KeypadSource& source) = 0;
    // Starts listening without showing the window: the keypad remembered on.
    virtual void start(QWidget* owner, KeypadSource& source) = 0;
    // Something the pages show changed without a change to the game (the
    // hint turned on or off); the game's own changes reach them by
    // themselves. A keypad not started ignores it.
    virtual void refresh() = 0;
};
