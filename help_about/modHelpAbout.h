// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HelpAbout.h"

struct ApplicationInfo;
class Dialogs;
class ShellAboutLayer;
class WinHelpLayer;

// Help and About: checks each request and hands it to the help viewer or
// the About displays.
class modHelpAbout : public HelpAbout
{
public:
    modHelpAbout(const ApplicationInfo& info, Dialogs& dialogs, WinHelpLayer& help,
                 ShellAboutLayer& about);

    void ShowHelp(QWidget* owner, qint16 helpCommand) override;
    void ShowContextHelp(QWidget* owner, qint32 context) override;
    void ShowAboutBox(QWidget* owner) override;
    void ShowAboutForm(QWidget* owner) override;

private:
    const ApplicationInfo& info_;
    Dialogs& dialogs_;
    WinHelpLayer& help_;
    ShellAboutLayer& about_;
};
