// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryHost.h"
#include "HistoryHostFactory.h"
#include "OnDemandPlugin.h"

#include <memory>

struct ApplicationInfo;

// The match history and player statistics as the program holds them: their
// plugin, and with it Qt SQL and Qt Charts, is loaded on the first request
// to show one or for the known names, and every request is passed on to
// the host the plugin makes. Without the plugin, a request to show a window
// says why; the names are then simply none.
class OnDemandHistoryView : public HistoryHost
{
public:
    // pluginFile is the plugin's file name in info.Directory; help opens a
    // help context's topic over a window of theirs.
    OnDemandHistoryView(const ApplicationInfo& info, const QString& pluginFile,
                        HistoryHostFactory::ContextHelp help);
    ~OnDemandHistoryView() override;

    void showHistory(QWidget* owner) override;
    void showStatistics(QWidget* owner) override;
    QStringList knownNames() override;

private:
    HistoryHost* host(QWidget* owner, bool quiet);

    // Declared first: the host's code lives in the plugin, so the host goes
    // before the loader does.
    OnDemandPlugin plugin_;
    HistoryHostFactory::ContextHelp help_;
    std::unique_ptr<HistoryHost> host_;
};
