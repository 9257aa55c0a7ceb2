// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpViewerPlugin.h"

#include "HelpViewer.h"

std::unique_ptr<WinHelpLayer> HelpViewerPlugin::makeViewer()
{
    return std::make_unique<HelpViewer>();
}
