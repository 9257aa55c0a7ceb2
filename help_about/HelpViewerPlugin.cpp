// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpViewerPlugin.h"

#include "HelpViewer.h"
#include "Language.h"

std::unique_ptr<WinHelpLayer> HelpViewerPlugin::makeViewer()
{
    // Loaded on the first request for help, so its texts and Qt Help's
    // are loaded with it.
    Language::load(QStringLiteral("tolvar_helpviewer"));
    Language::loadQt(QStringLiteral("qt_help"));
    return std::make_unique<HelpViewer>();
}
