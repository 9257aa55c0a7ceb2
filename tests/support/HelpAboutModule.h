// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ApplicationInfo.h"
#include "RecordingShellAbout.h"
#include "RecordingWinHelp.h"
#include "ScriptedDialogs.h"
#include "modHelpAbout.h"

// The Help and About module with stand-ins for the help viewer, the system
// About box and the dialogs, each recording what it was asked.
struct HelpAboutModule
{
    ApplicationInfo info;
    ScriptedDialogs dialogs;
    RecordingWinHelp help;
    RecordingShellAbout about;
    modHelpAbout module{info, dialogs, help, about};
};
