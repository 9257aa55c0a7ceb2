// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ServerConnection.h"

QString libpqConnectionString(const QString& server)
{
    const QString given = server.trimmed();
    return given.contains(u'=') ? given : QStringLiteral("service=") + given;
}
