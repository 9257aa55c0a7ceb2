// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "WinHelp.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

// Stands in for the help viewer and records each call.
class RecordingWinHelp : public WinHelpLayer
{
public:
    struct Call
    {
        QPointer<QWidget> owner;
        QString helpFile;
        quint32 command = 0;
        QVariant data;
    };

    QList<Call> calls;

    void WinHelp(QWidget* owner, const QString& helpFile, quint32 command,
                 const QVariant& data) override
    {
        calls.append({owner, helpFile, command, data});
    }
};
