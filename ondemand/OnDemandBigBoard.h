// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "BigBoardHost.h"
#include "OnDemandPlugin.h"

#include <memory>

struct ApplicationInfo;

// The big scoreboard as the program holds it: its plugin is loaded on the
// first request to show it, and every request is passed on to the host the
// plugin makes. Without the plugin, each request to show it says why and
// the program goes on.
class OnDemandBigBoard : public BigBoardHost
{
public:
    // pluginFile is the plugin's file name in info.Directory.
    OnDemandBigBoard(const ApplicationInfo& info, const QString& pluginFile);
    ~OnDemandBigBoard() override;

    void showFor(QWidget* owner, const BigBoardSource& source) override;
    void refresh() override;
    void showDart(const DartRecord& dart) override;
    void showSummary(const MatchReport& summary) override;
    void hideSummary() override;

private:
    // Declared first: the host's code lives in the plugin, so the host goes
    // before the loader does.
    OnDemandPlugin plugin_;
    std::unique_ptr<BigBoardHost> host_;
};
