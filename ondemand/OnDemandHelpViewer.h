// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "OnDemandPlugin.h"
#include "WinHelp.h"

#include <memory>

struct ApplicationInfo;

// The help viewer as the program holds it: its plugin, and with it Qt Help,
// is loaded on the first request for help, and every request is passed on
// to the viewer the plugin makes. Without the plugin, each request says why
// and the program goes on.
class OnDemandHelpViewer : public WinHelpLayer
{
public:
    // pluginFile is the plugin's file name in info.Directory.
    OnDemandHelpViewer(const ApplicationInfo& info, const QString& pluginFile);
    ~OnDemandHelpViewer() override;

    void WinHelp(QWidget* owner, const QString& helpFile, quint32 command,
                 const QVariant& data) override;

private:
    // Declared first: the viewer's code lives in the plugin, so the viewer
    // goes before the loader does.
    OnDemandPlugin plugin_;
    std::unique_ptr<WinHelpLayer> viewer_;
};
