// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadWindowHost.h"

#include "KeypadServer.h"
#include "KeypadWindow.h"
#include "WindowPlacement.h"

#include <QSettings>

namespace {
constexpr int kGap = 8;
constexpr quint16 kPort = 8421;
} // namespace

KeypadWindowHost::KeypadWindowHost(QSettings& options) : options_(options) {}

KeypadWindowHost::~KeypadWindowHost()
{
    // The window reads the server to the end.
    window_.reset();
    server_.reset();
}

void KeypadWindowHost::make(KeypadSource& source)
{
    if (server_)
        return;
    server_ = std::make_unique<KeypadServer>(source);
    server_->keepDevicesIn(options_);
    window_ = std::make_unique<KeypadWindow>(*server_, options_);
    QObject::connect(window_.get(), &KeypadWindow::startRequested, window_.get(),
                     [this] { listen(); });
}

void KeypadWindowHost::listen()
{
    const bool loopback = options_.value(QStringLiteral("keypad/loopbackOnly"), false).toBool() ||
                          qEnvironmentVariable("TOLVAR_KEYPAD_LOOPBACK") == QLatin1String("1");
    const int port = options_.value(QStringLiteral("keypad/port"), kPort).toInt();
    server_->start(loopback, quint16(std::clamp(port, 0, 65535)));
    window_->refresh();
}

void KeypadWindowHost::start(QWidget* owner, KeypadSource& source)
{
    Q_UNUSED(owner);
    make(source);
    if (!server_->isListening())
        listen();
}

void KeypadWindowHost::refresh()
{
    if (server_)
        server_->sendState();
}

void KeypadWindowHost::showFor(QWidget* owner, KeypadSource& source)
{
    start(owner, source);
    if (!window_->isVisible()) {
        window_->adjustSize();
        placeBeside(window_.get(), owner, kGap);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
