// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryPlugin.h"

#include "DatabaseRecorder.h"
#include "HistoryLocation.h"
#include "Language.h"

#include <QSysInfo>

// Loads the tolvar_history language first, then returns a recorder for the default file and this
// machine's host name, not yet opened.
std::unique_ptr<HistoryRecorder> HistoryPlugin::makeRecorder()
{
    Language::load(QStringLiteral("tolvar_history"));
    return std::make_unique<DatabaseRecorder>(HistoryLocation::defaultFile(),
                                              QSysInfo::machineHostName());
}
