// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryViewPlugin.h"

#include "HistoryLocation.h"
#include "HistoryWindowHost.h"
#include "Language.h"

#include <QSettings>

std::unique_ptr<HistoryHost> HistoryViewPlugin::makeHost(ContextHelp help)
{
    // Loaded on the first request, so its texts are too, and the
    // scoresheet's, whose window shows a match read back.
    Language::load(QStringLiteral("tolvar_historyview"));
    Language::load(QStringLiteral("tolvar_scoresheet"));
    Language::load(QStringLiteral("tolvar_history"));
    // Where the program keeps its matches, as its options say.
    return std::make_unique<HistoryWindowHost>(std::move(help), [] {
        const QSettings options(QStringLiteral("tolvar"), QStringLiteral("tolvar"));
        return HistoryLocation::fromSettings(options);
    });
}
