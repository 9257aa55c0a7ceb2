// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

// The one record describing the running program.
struct ApplicationInfo
{
    QString Directory;                        // folder of the real executable
    QString Title = QStringLiteral("Tolvar"); // also the caption of untitled dialogs
    QString HelpFile;                         // empty until the first game is set up
};
