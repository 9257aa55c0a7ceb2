// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryLocation.h"

#include "Preferences.h"
#include "ServerConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString HistoryLocation::describe() const
{
    if (isServer())
        return QCoreApplication::translate("HistoryLocation", "the PostgreSQL server \"%1\"")
            .arg(server);
    return QDir::toNativeSeparators(file);
}

QString HistoryLocation::connectOptions() const
{
    QString options = libpqConnectionString(server);
    // A server that does not answer is given up on in seconds, not minutes:
    // the game waits for it.
    if (!options.contains(QStringLiteral("connect_timeout")))
        options += QStringLiteral(" connect_timeout=5");
    return options;
}

QString HistoryLocation::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("tolvar.sqlite"));
}

HistoryLocation HistoryLocation::fromSettings(const QSettings& settings)
{
    HistoryLocation location;
    location.server = Preferences::read(settings).historyServer();
    if (!location.isServer())
        location.file = defaultFile();
    return location;
}
