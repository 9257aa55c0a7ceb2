// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "WinHelp.h"

#include <QtPlugin>

#include <memory>

// What the help viewer's plugin gives the program: the viewer itself, made
// once the first request for help has loaded the plugin.
class HelpViewerFactory
{
public:
    virtual ~HelpViewerFactory() = default;

    virtual std::unique_ptr<WinHelpLayer> makeViewer() = 0;
};

#define HelpViewerFactory_iid "org.example.Tolvar.HelpViewerFactory/1.0"
Q_DECLARE_INTERFACE(HelpViewerFactory, HelpViewerFactory_iid)
