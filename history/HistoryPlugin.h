// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryRecorderFactory.h"

#include <QObject>

// The history's plugin: the database and Qt SQL behind it, loaded once the
// main window has first shown, so the start does not wait for them.
class HistoryPlugin : public QObject, public HistoryRecorderFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HistoryRecorderFactory_iid)
    Q_INTERFACES(HistoryRecorderFactory)

public:
    std::unique_ptr<HistoryRecorder> makeRecorder() override;
};
