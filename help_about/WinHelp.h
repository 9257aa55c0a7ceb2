// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

class QWidget;

// Commands understood by the help viewer.
constexpr quint32 HELP_CONTEXT = 1;      // data: the context number
constexpr quint32 HELP_QUIT = 2;         // closes the viewer
constexpr quint32 HELP_CONTENTS = 3;     // the contents topic
constexpr quint32 HELP_HELPONHELP = 4;   // how to use the viewer
constexpr quint32 HELP_PARTIALKEY = 261; // data: the keyword to look up, a QString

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
