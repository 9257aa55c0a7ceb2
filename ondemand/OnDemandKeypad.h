// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "KeypadHost.h"
#include "OnDemandPlugin.h"

#include <memory>

class QSettings;
struct ApplicationInfo;

// The phone keypad as the program holds it: its plugin, and Qt HttpServer
// and WebSockets with it, is loaded on the first request. Without the
// plugin, each request says why and the program goes on.
class OnDemandKeypad : public KeypadHost
{
public:
    // pluginFile is the plugin's file name in info.Directory.
    OnDemandKeypad(const ApplicationInfo& info, const QString& pluginFile, QSettings& options);
    ~OnDemandKeypad() override;

    void showFor(QWidget* owner, KeypadSource& source) override;
    void start(QWidget* owner, KeypadSource& source) override;
    void refresh() override;

private:
    KeypadHost* host(QWidget* owner);

    // Declared first: the host's code lives in the plugin.
    OnDemandPlugin plugin_;
    QSettings& options_;
    std::unique_ptr<KeypadHost> host_;
};
