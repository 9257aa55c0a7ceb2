// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Preferences.h"

#include <QSettings>

namespace {
const QString DatabaseKey = QStringLiteral("history/database");
const QString ServerKey = QStringLiteral("history/server");
const QString ServerValue = QStringLiteral("server");
} // namespace

Preferences Preferences::read(const QSettings& store)
{
    Preferences preferences;
    preferences.server = store.value(ServerKey).toString();
    // The server is used only when it is both chosen and named; a missing or unknown choice, or a
    // blank name, means this computer.
    preferences.useServer = store.value(DatabaseKey).toString() == ServerValue &&
                            !preferences.server.trimmed().isEmpty();
    return preferences;
}

void Preferences::write(QSettings& store) const
{
    // Reading compares with ServerValue alone, so "computer" is just a word that differs from it.
    store.setValue(DatabaseKey, useServer ? ServerValue : QStringLiteral("computer"));
    store.setValue(ServerKey, server.trimmed());
}
