// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "KeypadHost.h"

#include <memory>

class KeypadServer;
class KeypadWindow;
class QSettings;

// Makes the server and its window on the first request and keeps them for
// the rest of the run. It listens on loopback alone when the setting
// keypad/loopbackOnly or the environment's TOLVAR_KEYPAD_LOOPBACK=1 asks,
// at the port of keypad/port (8421 unless set; 0 for any free one).
class KeypadWindowHost : public KeypadHost
{
public:
    explicit KeypadWindowHost(QSettings& options);
    ~KeypadWindowHost() override;

    void showFor(QWidget* owner, KeypadSource& source) override;
    void start(QWidget* owner, KeypadSource& source) override;
    void refresh() override;

    KeypadServer* server() const { return server_.get(); }
    KeypadWindow* window() const { return window_.get(); }

private:
    void make(KeypadSource& source);
    void listen();

    QSettings& options_;
    std::unique_ptr<KeypadServer> server_;
    std::unique_ptr<KeypadWindow> window_;
};
