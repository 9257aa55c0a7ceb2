// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ApplicationInfo.h"
#include "ScriptedDialogs.h"

// What every fixture of the program starts from: dialogs answered from a
// script, and the program as if installed in /opt/tolvar, before its first
// game.
struct ScriptedProgram
{
    ScriptedDialogs dialogs;
    ApplicationInfo info{QStringLiteral("/opt/tolvar"), QStringLiteral("Tolvar"), QString()};
};
