// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandHelpViewer.h"

#include "HelpViewerFactory.h"

#include <QCoreApplication>

// Hands help requests to a viewer that the first one other than HELP_QUIT takes from the plugin,
// and keeps that viewer for the requests that follow.
OnDemandHelpViewer::OnDemandHelpViewer(const ApplicationInfo& info, const QString& pluginFile)
    : plugin_(info, pluginFile,
              QCoreApplication::translate("OnDemandHelpViewer", "The help viewer"))
{
}

OnDemandHelpViewer::~OnDemandHelpViewer() = default;

void OnDemandHelpViewer::WinHelp(QWidget* owner, const QString& helpFile, quint32 command,
                                 const QVariant& data)
{
    if (!viewer_) {
        // Closing a viewer that was never opened needs no plugin.
        if (command == HELP_QUIT)
            return;
        // When this fails, viewer_ stays empty: the request is dropped, and the next one asks for
        // the plugin again.
        auto* factory = plugin_.load<HelpViewerFactory>(owner);
        if (!factory)
            return;
        viewer_ = factory->makeViewer();
    }
    viewer_->WinHelp(owner, helpFile, command, data);
}
