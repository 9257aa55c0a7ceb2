// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryHost.h"

#include <QStringList>
#include <QWidget>

// Stands in for the history windows: records what was asked of it and over
// which window, and knows the names it is given.
class RecordingHistoryHost : public HistoryHost
{
public:
    void showHistory(QWidget* owner) override { calls << "showHistory " + owner->objectName(); }
    void showStatistics(QWidget* owner) override
    {
        calls << "showStatistics " + owner->objectName();
    }
    QStringList knownNames() override
    {
        calls << QStringLiteral("knownNames");
        return names;
    }

    QStringList calls;
    QStringList names;
};
