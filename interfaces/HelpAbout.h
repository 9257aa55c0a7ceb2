// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HelpCommands.h"

#include <QtGlobal>

class QWidget;

// What the main window's Help menu and F1 reach; owner is the window asking.
class HelpAbout
{
public:
    virtual ~HelpAbout() = default;

    // Help -> Contents, Search and Help on Help: HELP_CONTENTS,
    // HELP_PARTIALKEY and HELP_HELPONHELP.
    virtual void ShowHelp(QWidget* owner, qint16 helpCommand) = 0;
    // F1 on a control that carries a help context number.
    virtual void ShowContextHelp(QWidget* owner, qint32 context) = 0;
    // Help -> About: the system's standard About box.
    virtual void ShowAboutBox(QWidget* owner) = 0;
    // Help -> About Me: the program's own About form, modal.
    virtual void ShowAboutForm(QWidget* owner) = 0;
};
