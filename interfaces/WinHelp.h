// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HelpCommands.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

class QWidget;

// Opens a help file in the help viewer.
class WinHelpLayer
{
public:
    virtual ~WinHelpLayer() = default;
    // data is a number (0 when the command takes none) or, for
    // HELP_PARTIALKEY, the keyword as a QString.
    virtual void WinHelp(QWidget* owner, const QString& helpFile, quint32 command,
                         const QVariant& data) = 0;
};
