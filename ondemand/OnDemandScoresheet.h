// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "OnDemandPlugin.h"
#include "ScoresheetHost.h"

#include <memory>

struct ApplicationInfo;

// The scoresheet as the program holds it: its plugin, and with it Qt
// Charts, is loaded on the first request to show it, and every request is
// passed on to the host the plugin makes. Without the plugin, each request
// to show it says why and the program goes on.
class OnDemandScoresheet : public ScoresheetHost
{
public:
    // pluginFile is the plugin's file name in info.Directory.
    OnDemandScoresheet(const ApplicationInfo& info, const QString& pluginFile);
    ~OnDemandScoresheet() override;

    void showFor(QWidget* owner, const ScoresheetSource& source) override;
    void refresh() override;

private:
    // Declared first: the host's code lives in the plugin, so the host goes
    // before the loader does.
    OnDemandPlugin plugin_;
    std::unique_ptr<ScoresheetHost> host_;
};
