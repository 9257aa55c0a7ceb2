// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandHistoryView.h"

#include <QCoreApplication>

// Passes each request on to one host, which the plugin makes at the first request and which is
// kept from then on. The three public requests all go through host(), and each checks its result
// for null before using it.
OnDemandHistoryView::OnDemandHistoryView(const ApplicationInfo& info, const QString& pluginFile,
                                         HistoryHostFactory::ContextHelp help)
    : plugin_(info, pluginFile,
              QCoreApplication::translate("OnDemandHistoryView", "The match history windows")),
      help_(std::move(help))
{
}

OnDemandHistoryView::~OnDemandHistoryView() = default;

HistoryHost* OnDemandHistoryView::host(QWidget* owner, bool quiet)
{
    if (!host_) {
        // Quiet matters only until a host exists: once knownNames() has brought one in,
        // showHistory() gets that same host. A failed load leaves host_ empty, so the next request
        // tries again.
        auto* factory = quiet ? plugin_.loadQuietly<HistoryHostFactory>()
                              : plugin_.load<HistoryHostFactory>(owner);
        if (!factory)
            return nullptr;
        host_ = factory->makeHost(help_);
    }
    return host_.get();
}

void OnDemandHistoryView::showHistory(QWidget* owner)
{
    if (HistoryHost* shown = host(owner, false))
        shown->showHistory(owner);
}

void OnDemandHistoryView::showStatistics(QWidget* owner)
{
    if (HistoryHost* shown = host(owner, false))
        shown->showStatistics(owner);
}

QStringList OnDemandHistoryView::knownNames()
{
    HistoryHost* names = host(nullptr, true);
    return names ? names->knownNames() : QStringList();
}
