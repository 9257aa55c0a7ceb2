// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HelpViewerFactory.h"

#include <QObject>

// The help viewer's plugin: the window and Qt Help behind it, loaded only
// when help is first asked for.
class HelpViewerPlugin : public QObject, public HelpViewerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HelpViewerFactory_iid)
    Q_INTERFACES(HelpViewerFactory)

public:
    std::unique_ptr<WinHelpLayer> makeViewer() override;
};
