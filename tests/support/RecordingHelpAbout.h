// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HelpAbout.h"

#include <QStringList>

// Records what the main window asks of Help and About.
class RecordingHelpAbout : public HelpAbout
{
public:
    QStringList calls;

    void ShowHelp(QWidget*, qint16 helpCommand) override
    {
        calls << QStringLiteral("ShowHelp %1").arg(helpCommand);
    }
    void ShowContextHelp(QWidget*, qint32 context) override
    {
        calls << QStringLiteral("ShowContextHelp %1").arg(context);
    }
    void ShowAboutBox(QWidget*) override { calls << QStringLiteral("ShowAboutBox"); }
    void ShowAboutForm(QWidget*) override { calls << QStringLiteral("ShowAboutForm"); }
};
