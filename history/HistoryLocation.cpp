// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString DatabaseKey = QStringLiteral("history/database");
const QString ServerKey = QStringLiteral("history/server");
const QString ServerValue = QStringLiteral("server");
} // namespace

QString HistoryLocation::describe() const
{
    if (isServer())
        return QCoreApplication::translate("HistoryLocation", "the PostgreSQL server \"%1\"")
            .arg(server);
    return QDir::toNativeSeparators(file);
}

QString HistoryLocation::connectOptions() const
{
    const QString given = server.trimmed();
    QString options = given.contains(u'=') ? given : QStringLiteral("service=") + given;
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
    const QString server = settings.value(ServerKey).toString().trimmed();
    if (settings.value(DatabaseKey).toString() == ServerValue && !server.isEmpty())
        location.server = server;
    else
        location.file = defaultFile();
    return location;
}

void HistoryLocation::toSettings(QSettings& settings, const HistoryLocation& location)
{
    if (location.isServer()) {
        settings.setValue(DatabaseKey, ServerValue);
        settings.setValue(ServerKey, location.server);
    } else {
        settings.setValue(DatabaseKey, QStringLiteral("computer"));
    }
}
