// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryHostFactory.h"

#include <QObject>

// The history windows' plugin: the windows, and Qt SQL and Qt Charts behind
// them, loaded only when one of them, or a known name, is first asked for.
class HistoryViewPlugin : public QObject, public HistoryHostFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HistoryHostFactory_iid)
    Q_INTERFACES(HistoryHostFactory)

public:
    std::unique_ptr<HistoryHost> makeHost(ContextHelp help) override;
};
